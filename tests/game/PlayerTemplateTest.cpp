/*
 * Checks the character data and the player group template, from parsing the sets to the money paid
 * in a run. ContentScene spawns the managers with the player templates and the sets from the data
 * file; a test then takes a bare group with TakeGroup and initialises it, or lets CreateLevel
 * build a level holding one. The level start event sets the couple running, and simulated time
 * does the rest. LevelManager::isPath is static and outlives a test, so a test that depends on it
 * sets it before Initialize or leaves it to CreateLevel.
 */
#include "content/TemplateTable.h"
#include "content/characters/CharacterAnimator.h"
#include "content/characters/CharacterSets.h"
#include "content/templates/JumpAreaTemplates.h"
#include "content/templates/PlayerTemplates.h"
#include "content/templates/RoadObjectTemplates.h"
#include "content/templates/TemplateIds.h"
#include "content/ui/UiPictures.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/graphics/BitmapLibrary.h"
#include "engine/path/PathCreator.h"
#include "engine/physics/Collider.h"
#include "engine/ui/SpriteRegistry.h"
#include "game/core/capture/DataCaptureMain.h"
#include "game/core/capture/DataCapturePrefabInfo.h"
#include "game/core/capture/JumpAreaDataCapture.h"
#include "game/economy/CivilItemJson.h"
#include "game/economy/ShopManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/player/Carrier.h"
#include "game/player/CharacterAnimationController.h"
#include "game/player/CharacterPoser.h"
#include "game/player/CoupleLine.h"
#include "game/player/NormalCharacter.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerTrigger.h"
#include "game/player/ThiefCharacter.h"

#include "GameTestScene.h"

#include <gtest/gtest.h>

namespace {

// The macro must expand to a string literal, because it is joined to "/data" by literal
// concatenation.
const std::filesystem::path kData = COUPLE_RUNNER_CONTENT_DIR "/data";

// Reads the file anew on each call, so tests and the shop never share a record they could change.
std::vector<content::CharacterSetRecord> Sets() {
    return content::LoadCharacterSets(kData / "characters.json").Value();
}

// The managers, the template table and the shop's sets, as the game builds them.
struct ContentScene {
    // Members are constructed in the order written. The scene must come first because the others
    // are spawned into it, and pool must precede levels, whose setup takes the pool's transform.
    gametest::GameTestScene t;
    game::GameManager& game = t.Spawn<game::GameManager>("GameManager");
    engine::SceneObject& pool = t.scene.CreateObject("Pool");
    game::LevelManager& levels = t.Spawn<game::LevelManager>("Levels", [this](game::LevelManager& l) {
        l.PoolParent = &pool.GetTransform();
        // The table is only a short-lived writer: what it adds stays in GamePrefabDatas after it
        // goes out of scope.
        content::TemplateTable table(l.GamePrefabDatas);
        content::AddPlayerTemplates(table);
    });
    game::ShopManager& shop = t.Spawn<game::ShopManager>(
        "Shop", [](game::ShopManager& s) { s.characterDatas = content::MakeCharacterSetData(Sets()); });

    // Takes the group by prefab identifier 1, the same one RoadLevel records. It replaces the list
    // of current players, so only the group taken last counts.
    game::PlayerController& TakeGroup() {
        engine::Transform* group = levels.GetPrefabInstanceWithID(1);
        auto* player = group->Object().GetComponent<game::PlayerController>();
        levels.CurrentPlayers = {player};
        return *player;
    }
};

TEST(CharacterSetsData, FiveSetsInTheRemoteOrderTheFirstFree) {
    const auto sets = Sets();
    std::vector<std::string> names;
    for (const auto& s : sets) names.push_back(s.description);
    EXPECT_EQ(names, (std::vector<std::string>{"FREE", "DOUBLE TROUBLE", "LADY FORTUNE", "QUEEN T",
                                               "BEAUTY & THIEF"}));
    EXPECT_TRUE(sets[0].isFree);
    for (std::size_t i = 1; i < sets.size(); ++i) EXPECT_FALSE(sets[i].isFree) << i;
    // Every set's two looks differ from every other set's.
    for (std::size_t a = 0; a < sets.size(); ++a) {
        // Starting at a + 1 compares each pair once: five sets give 4 + 3 + 2 + 1 = 10 pairs.
        // Thieves are compared with thieves and beauties with beauties, so a thief may share an
        // outfit with a beauty.
        for (std::size_t b = a + 1; b < sets.size(); ++b) {
            EXPECT_NE(sets[a].thief.outfit, sets[b].thief.outfit);
            EXPECT_NE(sets[a].beauty.outfit, sets[b].beauty.outfit);
        }
    }
}

// Of the three records only "A" survives. Its wrong fields, even a beauty that is a number, do not
// drop it. The second has no description and the third has an isFree that is not a boolean, which
// makes the two skips counted at the end.
TEST(CharacterSetsData, BadFieldsKeepDefaultsAndNamelessSetsAreSkipped) {
    engine::LogCapture log;
    const auto sets = content::ReadCharacterSets(nlohmann::json::parse(R"({"sets":[
        {"description":"A","thief":{"outfit":"red","hat":"sombrero","build":1e300,"mask":"yes"},"beauty":7},
        {"isFree":true},
        {"description":"B","isFree":"no"}
    ]})"),
                                                 "sets.json");
    ASSERT_TRUE(sets);
    ASSERT_EQ(sets->size(), 1u);
    // "red" is not in the #rrggbb form, so the outfit stays as a default look has it and the log
    // names the expected form.
    EXPECT_EQ(sets->at(0).thief.outfit, content::CharacterLook{}.outfit);
    EXPECT_EQ(sets->at(0).thief.hat, content::CharacterLook::Hat::none);
    // 1e300 does not fit in a float. It has to come out as 1.4 and not as infinity, which would
    // spoil the size of the body.
    EXPECT_FLOAT_EQ(sets->at(0).thief.build, 1.4f);
    EXPECT_TRUE(log.Contains("#rrggbb"));
    EXPECT_TRUE(log.Contains("sombrero"));
    EXPECT_FALSE(sets->at(0).thief.mask);
    EXPECT_TRUE(log.Contains("'mask' is neither true nor false"));
    EXPECT_EQ(log.Count("the set is skipped"), 2u);
}

// Sizes are exported to a registry apart from the bitmaps, so each promised size is held against
// the width and height really drawn. A mismatch would mislead whatever relies on the registry.
TEST(CharacterSetsData, EveryPictureIsDrawnAtItsPromisedSizeAndTheDarkOnesAreDarker) {
    const auto sets = Sets();
    const auto data = content::MakeCharacterSetData(sets);
    engine::BitmapLibrary bitmaps;
    content::AddCharacterSprites(sets, bitmaps);
    engine::SpriteRegistry promised;
    bitmaps.ExportSizes(promised);
    for (const auto& item : data->items) {
        for (const std::string* name :
             {&item->thiefPP, &item->thiefPPDark, &item->beautyPP, &item->beautyPPDark, &item->bigPP,
              &item->bigPPDark, &item->upgradeButtonThief, &item->upgradeButtonBeauty}) {
            // This has to be an ASSERT, since the result of Find is dereferenced on the next line.
            ASSERT_TRUE(bitmaps.Contains(*name)) << *name;
            const engine::Bitmap& drawn = *bitmaps.Find(*name)->bitmap;
            EXPECT_EQ(promised.Size(*name), glm::vec2(drawn.width, drawn.height)) << *name;
        }
        // Adds red, green and blue over the whole picture and steps by four to leave out alpha: a
        // pixel of 200, 100, 50, 255 adds 350. It is a sum and not an average, so picture size
        // counts too.
        const auto brightness = [&](const std::string& name) {
            const engine::Bitmap& b = *bitmaps.Find(name)->bitmap;
            long sum = 0;
            for (std::size_t i = 0; i < b.rgba.size(); i += 4)
                sum += b.rgba[i] + b.rgba[i + 1] + b.rgba[i + 2];
            return sum;
        };
        // The dark portrait must have less than a third of the light: against a sum of 900 it has
        // to stay below 300.
        EXPECT_LT(brightness(item->thiefPPDark) * 3, brightness(item->thiefPP));
    }

    // The screens' own pictures are painted on demand too.
    content::AddUiPictures(bitmaps);
    // The sizes are exported a second time because the screen pictures were added after the first
    // export.
    bitmaps.ExportSizes(promised);
    for (const char* name : {"rounded", "circle", "star", "hand", "cursorHand", "cursorArrow", "restart",
                             "vibrate", "vibrate_off"}) {
        ASSERT_TRUE(bitmaps.Contains(name)) << name;
        const engine::Bitmap& drawn = *bitmaps.Find(name)->bitmap;
        EXPECT_EQ(promised.Size(name), glm::vec2(drawn.width, drawn.height)) << name;
        long alpha = 0;
        // Starts at byte 3, the alpha of the first pixel. A sum of zero means a fully transparent
        // picture, which would pass the size check above while showing nothing.
        for (std::size_t i = 3; i < drawn.rgba.size(); i += 4) alpha += drawn.rgba[i];
        EXPECT_GT(alpha, 0) << name << " has paint";
    }
}

TEST(CharacterAnimatorAsset, HasEveryParameterStateAndTheOverridableWalk) {
    const auto controller = content::CharacterAnimatorController();
    // The lookups give an index, so 0 is a valid find and only a negative value means the name is
    // missing.
    for (const char* p : {"Idle", "walk", "stumble", "Jump", "Blend"})
        EXPECT_GE(controller->FindParameter(p), 0) << p;
    for (const char* s :
         {"Idle", "walk", "dance", "hitfallback", "sexypose", "Blend", "opencase", "thiefsquad"}) {
        EXPECT_GE(controller->Layer(0).FindState(s), 0) << s;
    }
    // The plain and money walks take the place of the clip called "walk". Both the state's motion
    // and the clip itself must therefore keep that name, or the replacement would find nothing to
    // act on.
    const int walk = controller->Layer(0).FindState("walk");
    EXPECT_EQ(controller->Layer(0).states[static_cast<std::size_t>(walk)].motion, "walk");
    EXPECT_NE(controller->FindClip("walk"), nullptr);
}

TEST(PlayerGroupTemplate, TheCoupleIsTheBeautyThenTheThiefEachWithItsParts) {
    ContentScene s;
    game::PlayerController& player = s.TakeGroup();
    ASSERT_EQ(player.characters.size(), 2u);
    // The casts give null for a wrong class, so the two ASSERTs below check the order of the
    // couple as well as its presence.
    auto* beauty = dynamic_cast<game::NormalCharacter*>(player.characters[0]);
    auto* thief = dynamic_cast<game::ThiefCharacter*>(player.characters[1]);
    ASSERT_NE(beauty, nullptr);
    ASSERT_NE(thief, nullptr);
    EXPECT_EQ(beauty->cType, game::CharacterStat::good);
    EXPECT_EQ(thief->cType, game::CharacterStat::bad);
    EXPECT_GT(beauty->GetTransform().LocalPosition().x, 0.0f);  // on the right
    for (game::Character* c : player.characters) {
        ASSERT_NE(c->carrier, nullptr);
        EXPECT_NE(c->carrier->CubesParent, nullptr);
        EXPECT_NE(c->characterTrigger, nullptr);
        EXPECT_NE(c->animationController, nullptr);
        EXPECT_NE(c->rb, nullptr);
        EXPECT_NE(c->contactCollider, nullptr);
        EXPECT_NE(c->moneyfallParticle, nullptr);
        EXPECT_NE(c->spawnEffect, nullptr);
        for (auto* mark : c->usedExMarks) EXPECT_NE(mark, nullptr);
    }
    EXPECT_EQ(thief->awards.size(), 7u);
    EXPECT_NE(player.rings[0], nullptr);
    EXPECT_NE(player.rings[1], nullptr);
    EXPECT_NE(player.lr, nullptr);
    EXPECT_NE(player.floor, nullptr);
    EXPECT_NE(player.PlayerMovement, nullptr);
    EXPECT_NE(player.moneyMaterial, player.moneyFadeMaterial);
}

TEST(PlayerGroupTemplate, TheActiveSetsLooksArePosedByTheAnimator) {
    ContentScene s;
    game::PlayerController& player = s.TakeGroup();
    // The index counts from 0, so 2 picks the third set, LADY FORTUNE. It is chosen before
    // Initialize, after which the look is read from lastVisual.
    s.shop.SetActiveItemIndex(game::ShopCategory::main, game::ShopItemType::character, 2);
    player.Initialize(nullptr);
    engine::SceneObject* look = player.characters[1]->lastVisual;
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->Name(), "LADY FORTUNE thief");
    ASSERT_NE(look->GetComponent<game::CharacterPoser>(), nullptr);
    EXPECT_EQ(look->GetComponent<game::CharacterPoser>()->PartCount(), 6u);
    // The thief's awards ride on the look's spine.
    EXPECT_EQ(dynamic_cast<game::ThiefCharacter*>(player.characters[1])->awardParent->Object().Name(),
              "mixamorig:Spine1");

    engine::Transform* leg = look->GetTransform().Find("LeftLeg");
    ASSERT_NE(leg, nullptr);
    s.game.OnLevelStarted.Raise();
    float swing = 0.0f;
    for (int i = 0; i < 30; ++i) {
        s.t.Frames(1);
        // Euler angles run from 0 to 360, so a backward swing reads as a large number. An x of 350
        // becomes |350 - 360| = 10, while 20 stays 20. The largest value over the 30 frames is
        // kept, since any single frame may catch the leg near the middle.
        swing = std::max(
            swing, std::abs(leg->LocalEulerAngles().x - (leg->LocalEulerAngles().x > 180 ? 360.0f : 0.0f)));
    }
    EXPECT_GT(swing, 10.0f);  // walking
    EXPECT_EQ(player.characters[1]->animationController->animator->GetCurrentStateName(), "walk");
}

TEST(PlayerGroupTemplate, ResetShowsTheRingsAndRoadsKeepTheLineAndRingsInPlace) {
    ContentScene s;
    // Set before the group is taken, so the check below shows that the rings are active on a fresh
    // group even with the remote flag off.
    s.t.Remote().Set("rings_active", false);
    game::PlayerController& player = s.TakeGroup();
    EXPECT_TRUE(player.rings[0]->ActiveSelf());
    // Both positions are saved before the first Initialize, because running without a road moves
    // the ring and the line to the group's origin.
    const glm::vec3 ring = player.rings[1]->GetTransform().LocalPosition();
    const glm::vec3 line = player.lr->GetTransform().LocalPosition();
    // If the line started at the origin, the two later checks could not tell moved from restored.
    ASSERT_NE(line, glm::vec3(0.0f));

    game::LevelManager::isPath = false;
    player.Initialize(nullptr);
    EXPECT_EQ(player.rings[1]->GetTransform().LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(player.lr->GetTransform().LocalPosition(), glm::vec3(0.0f));

    engine::PathCreator& road = s.t.scene.CreateObject("Road").AddComponent<engine::PathCreator>();
    engine::PathPointsData points;
    points.points = {{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {0, 0, 30}};
    road.SetPoints(points);
    game::LevelManager::isPath = true;
    // The same group is initialised again, now with a road, and must return to the template's
    // positions although the run before overwrote them.
    player.Initialize(&road);
    EXPECT_EQ(player.rings[1]->GetTransform().LocalPosition(), ring);
    EXPECT_EQ(player.lr->GetTransform().LocalPosition(), line);
}

TEST(PlayerGroupTemplate, AJumpAreaFiresOnceAndIsArmedAgainWhenReused) {
    ContentScene s;
    game::PlayerController& player = s.TakeGroup();
    game::LevelManager::isPath = false;
    player.Initialize(nullptr);
    auto area = content::MakeJumpAreaTemplate();
    engine::SceneObject& jump = area->Instantiate(s.t.scene);
    game::CapturedData record;
    record.PrefabID = content::TemplateIds::kJumpArea;
    record.transformData = game::TransformData{true, true, false, {0.0f, 0.0f, 4.0f}};
    record.jumpAreaData = game::JumpAreaData{{0.0f, 5.0f, 12.0f}};
    game::DataCaptureMain::SetObjectData(record, *jump.GetComponent<game::DataCapturePrefabInfo>());
    auto* capture = jump.GetComponent<game::JumpAreaDataCapture>();
    // The destination is a world position. Taken as an offset from the area at z = 4 it would end
    // up at z = 16 and not 12.
    EXPECT_EQ(capture->destinationObject->Position(), glm::vec3(0.0f, 5.0f, 12.0f));

    // The handler is called directly, so the test needs no physics step and no real contact. The
    // disabled collider is what keeps the area from firing a second time.
    player.PlayerTrigger->OnTriggerEnter(*capture->col);
    EXPECT_TRUE(player.PlayerMovement->IsJumping);
    EXPECT_FALSE(capture->col->Enabled());
    // Switching the object off and on stands for its return to use, and that has to enable the
    // collider again.
    jump.SetActive(false);
    jump.SetActive(true);
    EXPECT_TRUE(capture->col->Enabled());
}

TEST(PlayerGroupTemplate, TheFinishLineFiresOnce) {
    ContentScene s;
    game::PlayerController& player = s.TakeGroup();
    int reached = 0;
    // The callback holds a reference to reached while the event itself is static. The subscription
    // is declared after the counter and so is destroyed before it.
    auto subscription = game::PlayerTrigger::OnFinishLineReached().Add([&reached] { ++reached; });
    engine::SceneObject& line = s.t.scene.CreateObject("Finish");
    line.SetTag("FinishLine");
    auto& box = line.AddComponent<engine::BoxCollider>();
    box.SetTrigger(true);
    player.PlayerTrigger->OnTriggerEnter(box);
    EXPECT_EQ(reached, 1);
    EXPECT_FALSE(box.Enabled());
}

}  // namespace

namespace {

// A level of one straight road and the player group, built by the level manager.
std::shared_ptr<game::Level> RoadLevel() {
    // The road runs straight for 60 units along z and the group is placed at z = 8, which the
    // tests below use as the starting distance.
    auto level = std::make_shared<game::Level>();
    level->LevelID = 1;
    level->pathPointsData.points = {{0, 0, 0}, {0, 0, 20}, {0, 0, 40}, {0, 0, 60}};
    level->pathPointsData.controlMode = engine::ControlMode::Free;
    game::CapturedData player;
    player.PrefabID = 1;
    player.transformData = game::TransformData{true, true, false, {0.0f, 0.5f, 8.0f}};
    level->CapturedDatas.push_back(player);
    return level;
}

TEST(PlayerGroupTemplate, OnARoadTheCoupleRidesItsFloorAlongTheRoad) {
    ContentScene s;
    // ContentScene sets no road template, so it has to be supplied before CreateLevel, which makes
    // the road from it.
    s.levels.roadPathTemplate = std::make_shared<engine::ObjectTemplate>(
        "Road", [](engine::SceneObject& root) { root.AddComponent<engine::PathCreator>(); });
    s.levels.CreateLevel(RoadLevel());
    game::PlayerController* player = s.levels.currentPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(game::LevelManager::isPath);
    s.t.Frames(10);  // the physics settings of the characters switch 0.1 s after the build
    s.game.OnLevelStarted.Raise();
    s.t.Run(3.0f);
    // The travelled distance begins at the group's place on the road, 8, and three seconds at 6
    // units a second add 18.
    EXPECT_NEAR(player->PlayerMovement->distanceTravelled, 8.0f + 18.0f, 0.2f);
    for (game::Character* c : player->characters) {
        // Positions are local to the group: each character must keep its lane, one unit to either
        // side, and neither sink nor fall behind while the group moves.
        const glm::vec3 local = c->GetTransform().LocalPosition();
        EXPECT_NEAR(std::abs(local.x), 1.0f, 0.05f) << c->Object().Name();
        EXPECT_NEAR(local.y, 0.0f, 0.1f) << c->Object().Name();
        EXPECT_NEAR(local.z, 0.0f, 0.1f) << c->Object().Name();
    }
}

}  // namespace

namespace {

TEST(PlayerGroupTemplate, OffTheRoadTheGroupRunsOnTheGroundAndJumpsBackToIt) {
    ContentScene s;
    engine::SceneObject& ground = s.t.scene.CreateObject("Ground");
    // With its centre at y = -0.5 and a height of 1, the box has its top at y = 0. It spans z from
    // -10 to 90, enough for the run and the jump.
    ground.GetTransform().SetPosition({0.0f, -0.5f, 40.0f});
    ground.AddComponent<engine::BoxCollider>().SetSize({20.0f, 1.0f, 100.0f});
    auto level = RoadLevel();
    // Without path points CreateLevel leaves isPath false, so the group runs on the ground by
    // physics.
    level->pathPointsData.points.clear();
    s.levels.CreateLevel(level);
    game::PlayerController& player = *s.levels.currentPlayer();
    EXPECT_FALSE(game::LevelManager::isPath);
    s.game.OnLevelStarted.Raise();
    s.t.Run(1.0f);
    const glm::vec3 settled = player.GetTransform().Position();
    EXPECT_NEAR(settled.y, 0.1f, 0.05f);  // the floor plate rests on the ground
    EXPECT_NEAR(settled.z, 8.0f + 6.0f, 0.3f);

    // The landing is judged against the height measured before the jump: once it is over, the
    // group must be back within 0.05 of it and the characters at local height zero.
    player.PlayerMovement->Jump({0.0f, 3.0f, settled.z + 10.0f});
    s.t.Run(1.55f);
    EXPECT_FALSE(player.PlayerMovement->IsJumping);
    s.t.Run(0.3f);
    EXPECT_NEAR(player.GetTransform().Position().y, settled.y, 0.05f);
    for (game::Character* c : player.characters)
        EXPECT_NEAR(c->GetTransform().LocalPosition().y, 0.0f, 1e-4f);
}

}  // namespace

namespace {

game::CapturedData Placed(int prefabId, glm::vec3 position, std::optional<game::CollectableType> type = {}) {
    game::CapturedData record;
    record.PrefabID = prefabId;
    record.transformData = game::TransformData{true, true, false, position};
    // Only a record with a type gets collectable data; otherwise the pointer stays empty, as in
    // the player's own record.
    if (type) record.collectableData = std::make_shared<game::CollectableData>(game::CollectableData{*type});
    return record;
}

TEST(PlayerGroupTemplate, RunningIntoGuardsAndSafesOnTheRoadPaysEachRoleItsDue) {
    ContentScene s;
    const auto civilians = game::LoadCivilItems(kData / "civilians.json").Value();
    content::TemplateTable table(s.levels.GamePrefabDatas);
    content::AddRoadObjectTemplates(table, civilians);
    // The road templates were added after the level manager was spawned, so the prefab data is
    // initialised again here, before CreateLevel asks for a guard and a safe.
    s.levels.GamePrefabDatas.Initialize(s.t.scene, &s.pool.GetTransform());
    s.levels.roadPathTemplate = std::make_shared<engine::ObjectTemplate>(
        "Road", [](engine::SceneObject& root) { root.AddComponent<engine::PathCreator>(); });
    auto level = RoadLevel();
    namespace ids = content::TemplateIds;
    // The beauty runs on the right, the thief on the left.
    level->CapturedDatas.push_back(Placed(ids::kGuard, {1.0f, 0.0f, 20.0f}, game::CollectableType::guard));
    level->CapturedDatas.push_back(
        Placed(ids::kBankcase, {-1.0f, 0.0f, 30.0f}, game::CollectableType::bankcase));
    s.levels.CreateLevel(level);
    game::PlayerController& player = *s.levels.currentPlayer();
    s.game.OnLevelStarted.Raise();
    // At 6 units a second from z = 8, the guard at z = 20 is reached after about 2 s and the safe
    // at z = 30 after about 3.7 s, which leaves over a second for the payment.
    s.t.Run(5.0f);                                // 8 + 30 units along the road
    EXPECT_EQ(player.characters[0]->money, 100);  // she charmed the guard
    EXPECT_EQ(player.characters[1]->money, 400);  // he cracked the safe
    // The saved balance is the sum of both characters' money, 100 + 400.
    EXPECT_EQ(s.t.Prefs().GetInt("Money"), 500);
}

}  // namespace
