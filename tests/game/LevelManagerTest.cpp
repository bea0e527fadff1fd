/*
 * Runs the game through the shared fixture and checks which level the manager builds and what ends
 * up in it. A test writes level files and remote values first, then calls Build, and lets a frame
 * run where it needs the first level to exist. The order of level ids comes from the remote text
 * or, if that does not parse, from the built-in order. The later tests cover the civilians that
 * are swapped for owned kinds when a level is created, and the stored text that lists those kinds.
 */
#include "GameFixture.h"

#include "engine/core/Log.h"
#include "game/collectables/CivilCollectable.h"
#include "game/core/capture/DataCapturePrefabInfo.h"
#include "game/core/capture/TransformDataCapture.h"
#include "game/economy/OwnedCivils.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"

namespace {

using game::LevelManager;

struct LevelBuild : GameFixture {
    LevelManager& Levels() { return *LevelManager::Instance; }
};

TEST_F(LevelBuild, OrderFallsBackToPositionsAndTheRecoveryLevel) {
    WriteLevel(2);
    WriteLevel(27);
    services->Remote().Set("level_IDs_2.7", "27, 99,2");
    Build();
    engine::LogCapture log;
    Frames(1);
    EXPECT_EQ(Levels().LevelIDs(), (std::vector<int>{27, 99, 2}));
    EXPECT_EQ(Levels().LastCreatedLevel->LevelID, 27) << "a remote order is followed";
    // Index 1 holds id 99, for which no file was written. The id is then replaced by the position,
    // 1, which has no file either, so CreateLevel ends up with level 2.
    Levels().SetCurrentLevelRawIndex(1);
    EXPECT_EQ(Levels().GetCurrentLevelID(), 1) << "an id without an asset plays its position";
    Levels().CreateLevel();
    EXPECT_EQ(Levels().LastCreatedLevel->LevelID, 2) << "position 1 has no asset: the recovery level";
    EXPECT_TRUE(log.Contains("levelId value is not in the list."));
}

TEST_F(LevelBuild, BadOrderUsesTheBuiltInOneAndRepeatCountIsRemote) {
    WriteLevel(1);
    // The trailing comma spoils the whole order, so none of its ids is kept. Both remote values
    // are set before Build because the checks follow it with no frame in between.
    services->Remote().Set("level_IDs_2.7", "1,4,");
    services->Remote().Set("repeat_last_level", 3);
    engine::LogCapture log;
    Build();
    EXPECT_EQ(Levels().LevelIDs().size(), 25u);
    EXPECT_TRUE(log.Contains("does not parse"));
    EXPECT_EQ(Levels().RepeatLastLevel, 3);
}

TEST_F(LevelBuild, MissingTemplateIsLoggedAndTheBuildGoesOn) {
    WriteLevel(1, nlohmann::json::array({{{"PrefabID", 777}}}));
    engine::LogCapture log;
    Build();
    Frames(1);
    EXPECT_TRUE(log.Contains("Pool Doesnt Include the Prefab ID : 777"));
    EXPECT_EQ(Levels().LastCreatedLevel->LevelID, 1);
    EXPECT_EQ(game::GameManager::State(), game::GameState::Start);
}

TEST_F(LevelBuild, LevelWithoutRoadPointsHasNoPath) {
    WriteLevel(1, nlohmann::json::array(), false);
    Build();
    Frames(1);
    EXPECT_FALSE(LevelManager::isPath);
}

TEST_F(LevelBuild, EndGameAdvancesTheStoredCounter) {
    WriteLevel(1);
    // Needed so that id 27 is returned at the end; an id without a file would be replaced by its
    // position.
    WriteLevel(27);
    Build();
    Frames(1);
    Levels().EndGame();
    // The stored counter starts at 0 and CurrentLevel is one higher, so after one finished level
    // they read 1 and 2.
    EXPECT_EQ(services->Prefs().GetInt("Level"), 1);
    EXPECT_EQ(Levels().CurrentLevel(), 2);
    EXPECT_EQ(Levels().GetCurrentLevelID(), 27);
}

// Civilian kinds 1 to 3 as templates 101 to 103, placed by the test's level.
struct CivilianSwap : LevelBuild {
    // Call this after Build, since it uses the manager's pool parent, and before the first frame,
    // so that the templates are known when the level is created.
    void AddCivilianTemplates() {
        for (int kind = 1; kind <= 3; ++kind) {
            game::PrefabData data;
            data.PrefabID = 100 + kind;
            // The level below places three civilians of template 101, one more than this, and all
            // three must still appear.
            data.PoolSize = 2;
            data.Prefab = std::make_shared<engine::ObjectTemplate>(
                "Civil" + std::to_string(kind), [kind](engine::SceneObject& root) {
                    root.AddComponent<game::DataCapturePrefabInfo>(100 + kind);
                    root.AddComponent<game::TransformDataCapture>();
                    root.AddComponent<game::CivilCollectable>().itemId = kind;
                });
            data.Initialize(scene, Levels().PoolParent);
            Levels().GamePrefabDatas.PrefabDatas.push_back(std::move(data));
        }
    }
    std::vector<int> KindsInLevel() {
        std::vector<int> kinds;
        // The result follows the order of CurrentObjects, not the positions on the road; inactive
        // objects are left out.
        for (engine::Transform* t : Levels().CurrentObjects) {
            auto* civil = t->Object().GetComponent<game::CivilCollectable>();
            if (civil && t->Object().ActiveSelf()) kinds.push_back(civil->itemId);
        }
        return kinds;
    }
};

TEST_F(CivilianSwap, OwnedKindsReplaceTheFirstNotOwnedCivilians) {
    WriteLevel(1, nlohmann::json::array({Placed(101, 5), Placed(102, 10), Placed(101, 15), Placed(101, 20)}));
    Build();
    AddCivilianTemplates();
    Frames(1);
    EXPECT_EQ(KindsInLevel(), (std::vector<int>{1, 2, 1, 1})) << "nothing owned: civilians stay";

    // The civilian at z 5 gives way to kind 3 and the one at z 15 to kind 2; no owned kind is left
    // for the one at z 20. The untouched 2 and 1 come first in the list and the replacements
    // follow.
    game::OwnedCivils::Write(services->Prefs(), {{3, 2}});
    Levels().CreateLevel();
    // Owned: 3 then 2. Not owned in order: the three kind-1 civilians; the kind-2 one stays.
    EXPECT_EQ(KindsInLevel(), (std::vector<int>{2, 1, 3, 2}));
    for (engine::Transform* t : Levels().CurrentObjects) {
        if (t->Object().ActiveSelf() && t->Object().GetComponent<game::CivilCollectable>()->itemId == 3) {
            EXPECT_FLOAT_EQ(t->Position().z, 5.0f) << "the replacement stands where the civilian stood";
        }
    }
}

TEST(OwnedCivils, StoredTextIsCompactJsonInUnlockOrder) {
    engine::Preferences prefs;
    game::OwnedCivils::Append(prefs, 3);
    game::OwnedCivils::Append(prefs, 1);
    EXPECT_EQ(prefs.GetString("OwnedIds"), "{\"ownedCivils\":[3,1]}");
    // Text that is not JSON reads as an empty list, so a damaged preference means nothing is
    // owned.
    prefs.SetString("OwnedIds", "not json");
    EXPECT_TRUE(game::OwnedCivils::Read(prefs).ownedCivils.empty());
}

}  // namespace
