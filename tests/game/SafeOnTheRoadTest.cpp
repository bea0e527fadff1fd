#include "GameFixture.h"
#include "common/RoadLevel.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "game/collectables/BankcaseCollectable.h"
#include "game/flow/LevelManager.h"
#include "game/player/Character.h"
#include "game/player/PlayerController.h"

#include <fstream>

namespace {

constexpr float kSafeZ = 30.0f;
constexpr float kSafeHalfDepth = 0.6f;  // of the safe's 1.2 box
constexpr float kBodyRadius = 0.3f;     // the character's solid contact

struct SafeOnTheRoad : GameFixture, testing::WithParamInterface<float> {
    game::Character* Role(game::CharacterStat role) {
        for (game::Character* c : game::LevelManager::Instance->currentPlayer()->characters) {
            if (c->cType == role) return c;
        }
        return nullptr;
    }
    game::Character* Thief() { return Role(game::CharacterStat::bad); }
    // The straight road with one safe at x, nobody steering, started.
    void Play(float x) {
        const nlohmann::json records = nlohmann::json::array({testlevel::Placed(11, x, kSafeZ, 1)});
        std::ofstream(levelsDir / "level_1.json") << testlevel::StraightLevel(records, 80.0f).dump();
        Build();
        Frames(2);
        ASSERT_TRUE(host->ClickWidget("TapToStartButton"));
    }
    game::BankcaseCollectable* Safe() {
        game::BankcaseCollectable* found = nullptr;
        scene.Index<game::BankcaseCollectable>().ForEach([&](game::BankcaseCollectable& safe) {
            if (safe.Object().ActiveInHierarchy()) found = &safe;
        });
        return found;
    }
};

// Nobody steers: the thief runs straight at a safe in his lane. It must open in front of him, and be
// see-through by the time his body is in it.
TEST_P(SafeOnTheRoad, TheSafeTheThiefRobsOpensBeforeHisBodyReachesIt) {
    services->Remote().Set("player_speed", GetParam());
    Play(-1.0f);
    game::Character* thief = Thief();
    game::BankcaseCollectable* safe = Safe();
    ASSERT_NE(thief, nullptr);
    ASSERT_NE(safe, nullptr);
    const float closedYaw = safe->caseDoor->LocalEulerAngles().y;
    const float face = safe->GetTransform().Position().z - kSafeHalfDepth;

    int frame = 0;
    for (; frame < 60 * 20 && thief->money == 0; ++frame) Frames(1);
    ASSERT_EQ(thief->money, 400) << "the thief never robbed the safe";
    for (; frame < 60 * 20 && thief->GetTransform().Position().z + kBodyRadius < face; ++frame) Frames(1);
    ASSERT_GE(thief->GetTransform().Position().z + kBodyRadius, face) << "the thief never reached the safe";

    EXPECT_NEAR(safe->caseDoor->LocalEulerAngles().y, closedYaw + 120.0f, 1.0f)
        << "the door is open when his body meets the safe";
    for (const engine::MeshRenderer* r : safe->rnds) EXPECT_TRUE(r->material == safe->fadeMaterial);
    Frames(30);
    EXPECT_NEAR(safe->fadeMaterial->color.a, 0.5f, 1e-3f);
    EXPECT_EQ(thief->money, 400) << "robbed once";
    EXPECT_NEAR(safe->GetTransform().Position().z, kSafeZ, 1e-3f) << "the safe stays where the level put it";
}

// The beauty knocks the safe away: it tumbles as a solid of its own size, not of the stretch its touch
// reaches ahead, which stays a trigger.
TEST_F(SafeOnTheRoad, TheSafeTheBeautyKnocksAwayIsSolidOnlyWhereItsBodyIs) {
    Play(1.0f);
    game::Character* beauty = Role(game::CharacterStat::good);
    game::BankcaseCollectable* safe = Safe();
    ASSERT_NE(beauty, nullptr);
    ASSERT_NE(safe, nullptr);
    for (int frame = 0; frame < 60 * 20 && !safe->collected; ++frame) Frames(1);
    ASSERT_TRUE(safe->collected) << "the beauty never met the safe";
    ASSERT_FALSE(safe->col->IsTrigger()) << "knocked away";
    const auto* body = dynamic_cast<const engine::BoxCollider*>(safe->col);
    ASSERT_NE(body, nullptr);
    EXPECT_NEAR(body->Size().z, 2.0f * kSafeHalfDepth, 1e-4f);
    ASSERT_EQ(safe->colliders.size(), 1u);
    EXPECT_TRUE(safe->colliders[0]->IsTrigger());
}

INSTANTIATE_TEST_SUITE_P(Speeds, SafeOnTheRoad, testing::Values(3.0f, 6.0f), [](const auto& info) {
    return "Speed" + std::to_string(static_cast<int>(info.param));
});

}  // namespace
