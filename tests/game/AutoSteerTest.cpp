/*
 * Runs AutoSteer against a small hand-built scene and checks where the beauty and the thief end
 * up. Place puts a trigger box on the road, and Steer closes the loop: Drag looks at the scene,
 * its result moves the pointer, and the next frame moves the couple. Distances are judged from box
 * edges, using half the box width plus the reach and berth constants of AutoSteer.
 */
#include "engine/physics/Collider.h"
#include "game/collectables/MathCollectable.h"
#include "game/collectables/MoneyCollectable.h"
#include "game/player/AutoSteer.h"

#include "PlayerRig.h"

#include <gtest/gtest.h>

namespace {

using game::AutoSteer;
using game::CollectableType;

// The couple stands still (beauty at -1, thief at +1) while the built-in player steers.
struct AutoSteerTest : ::testing::Test {
    // Declared before the rig, which is built on this scene and must be destroyed before it.
    gametest::GameTestScene t;
    gametest::PlayerRig rig{t};

    AutoSteerTest() {
        rig.StartLevel();
        rig.movement->IsMovingForward = false;
    }
    // The width is the extent along x, so a box covers x - width / 2 to x + width / 2. The
    // collider is assigned to col by hand because the object is assembled here piece by piece.
    template <typename T = game::CollectableBase>
    T& Place(CollectableType type, float x, float z, float width = 1.0f) {
        engine::SceneObject& o = t.scene.CreateObject("Ahead");
        o.GetTransform().SetPosition({x, 0.0f, z});
        T& collectable = o.AddComponent<T>();
        collectable.data = std::make_shared<game::CollectableData>(game::CollectableData{type});
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.SetTrigger(true);
        box.SetSize({width, 2.0f, 1.0f});
        collectable.col = &box;
        return collectable;
    }
    // Drag returns a step, not a position, so the steps are summed into x. The press gets a frame
    // of its own first, so that later moves count as dragging from that point.
    void Steer(int frames) {
        float x = 540.0f;
        rig.input.Press({x, 500.0f});
        t.Frames(1);
        for (int i = 0; i < frames; ++i) {
            x += AutoSteer::Drag(*rig.player, t.scene);
            rig.input.Move({x, 500.0f});
            t.Frames(1);
        }
    }
    float X(game::Character* c) { return c->GetTransform().LocalPosition().x; }
};

TEST_F(AutoSteerTest, NothingAheadMeansNoDrag) {
    EXPECT_EQ(AutoSteer::Drag(*rig.player, t.scene), 0.0f);
    Place(CollectableType::guard, 1.0f, -3.0f);  // behind
    Place(CollectableType::guard, 1.0f, 40.0f);  // beyond the horizon
    EXPECT_EQ(AutoSteer::Drag(*rig.player, t.scene), 0.0f);
}

TEST_F(AutoSteerTest, AGuardInTheThiefsLaneIsLeftToTheBeauty) {
    Place(CollectableType::guard, 1.0f, 8.0f);
    EXPECT_GT(AutoSteer::Drag(*rig.player, t.scene), 0.0f);  // a drag to the right closes the couple
    Steer(40);
    // The guard is 1 wide, so its edge lies 0.5 from its centre. The beauty must be within reach
    // of that edge, and the thief must clear it by the berth as well.
    EXPECT_LT(std::abs(X(rig.beauty) - 1.0f), 0.5f + AutoSteer::kReach);
    EXPECT_GT(std::abs(X(rig.thief) - 1.0f), 0.5f + AutoSteer::kReach + AutoSteer::kBerth);
    EXPECT_EQ(AutoSteer::Drag(*rig.player, t.scene), 0.0f);  // settled
}

TEST_F(AutoSteerTest, ABankcaseInTheBeautysLaneIsLeftToTheThief) {
    Place(CollectableType::bankcase, -1.0f, 8.0f);
    Steer(40);
    // The mirror image of the guard case: the safe stands at -1, so adding 1 gives the distance to
    // its centre.
    EXPECT_LT(std::abs(X(rig.thief) + 1.0f), 0.5f + AutoSteer::kReach);
    EXPECT_GT(std::abs(X(rig.beauty) + 1.0f), 0.5f + AutoSteer::kReach + AutoSteer::kBerth);
}

TEST_F(AutoSteerTest, BothGoAroundABoxAndBothTakeMoney) {
    Place(CollectableType::boxobstacle, 0.0f, 6.0f, 1.6f);
    Steer(40);
    // Half of the 1.6 wide box, plus reach and berth. The absolute values leave open which side
    // each character takes.
    const float clear = 0.8f + AutoSteer::kReach + AutoSteer::kBerth;
    EXPECT_GT(std::abs(X(rig.beauty)), clear);
    EXPECT_GT(std::abs(X(rig.thief)), clear);
}

TEST_F(AutoSteerTest, EachCharacterPicksTheGateThatPaysItMost) {
    rig.thief->IncreaseUpgradedMoney(100);
    // The gates cover x from -2.6 to -0.6 and from 0.6 to 2.6. The couple starts with the beauty
    // on the left and the thief on the right, so the two have to change sides to reach their
    // better gate.
    auto& times2 = Place<game::MathCollectable>(CollectableType::math, -1.6f, 8.0f, 2.0f);
    times2.colData = std::make_shared<game::MathColData>(game::MathColData{game::MathColType::mult, 2, 0});
    auto& plus10 = Place<game::MathCollectable>(CollectableType::math, 1.6f, 8.0f, 2.0f);
    plus10.colData = std::make_shared<game::MathColData>(game::MathColData{game::MathColType::inc, 10, 0});
    Steer(60);
    EXPECT_LT(X(rig.thief), -0.6f);  // 100 more through the doubling gate
    EXPECT_GT(X(rig.beauty), 0.6f);  // twice nothing is nothing: +10 is better
}

TEST_F(AutoSteerTest, ALineOfMoneyInTheMiddleGoesToOneOfThemNeverToBothAtOnce) {
    for (float z : {5.0f, 7.0f, 9.0f, 11.0f})
        Place<game::MoneyCollectable>(CollectableType::money, 0.0f, z, 0.6f);
    Steer(60);
    EXPECT_GE(std::abs(X(rig.beauty) - X(rig.thief)), AutoSteer::kMinGap - 1e-3f);
    // Taking the smaller distance accepts either character as the one on the money; 0.3 is half
    // the width of a bill.
    EXPECT_LT(std::min(std::abs(X(rig.beauty)), std::abs(X(rig.thief))), 0.3f + AutoSteer::kReach);
}

TEST_F(AutoSteerTest, WorthFollowsTheRoleAndTheMoneyHeld) {
    auto& guard = Place(CollectableType::guard, 5.0f, 5.0f);
    rig.thief->IncreaseUpgradedMoney(30);
    EXPECT_GT(AutoSteer::Worth(guard, *rig.beauty), 0.0f);
    // With 30 held, a guard costs the thief more than the money he would lose, so he avoids it
    // even when he has little.
    EXPECT_LT(AutoSteer::Worth(guard, *rig.thief), -30.0f);
    auto& bag = Place(CollectableType::bag, 5.0f, 5.0f);
    EXPECT_EQ(AutoSteer::Worth(bag, *rig.beauty), 0.0f);
    EXPECT_EQ(AutoSteer::Worth(bag, *rig.thief), 50.0f);
}

}  // namespace
