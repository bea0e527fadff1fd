/*
 * Checks the stack of cubes the thief carries: its height limit, the sway when moving sideways,
 * the lift during a jump and the pulse animation. The couple does not run forward, so cube
 * positions change only through what a test does. Cubes are addressed from the bottom, index 0
 * being the lowest, and local coordinates show their movement relative to the carrier.
 */
#include "engine/core/Scene.h"

#include "PlayerRig.h"

#include <gtest/gtest.h>

namespace {

using game::Carrier;

struct CarrierTest : ::testing::Test {
    gametest::GameTestScene t;
    gametest::PlayerRig rig{t};
    // Bound to the rig's thief, so it has to be declared after the rig.
    Carrier& carrier = *rig.thief->carrier;

    CarrierTest() {
        rig.StartLevel();
        rig.movement->IsMovingForward = false;
    }
    void Stack(int cubes) {
        for (int i = 0; i < cubes; ++i) carrier.AddCube();
    }
    // The index is not checked, so the stack must hold more than i cubes.
    float CubeX(int i) { return carrier.CurrentCubes[static_cast<std::size_t>(i)]->LocalPosition().x; }
    float CubeY(int i) { return carrier.CurrentCubes[static_cast<std::size_t>(i)]->LocalPosition().y; }
    // Moves the carrier sideways by dx in each physics step.
    void Slide(float dx, int steps) {
        for (int i = 0; i < steps; ++i) {
            carrier.GetTransform().Translate({dx, 0.0f, 0.0f}, engine::Space::World);
            t.Frames(1);
        }
    }
};

TEST_F(CarrierTest, CubesStackAtMost150HighAndTakeTheTopCubesTurn) {
    Stack(3);
    // The cube at index i rests at (i + 1) spacings, so index 2 is at 3 and index 149 at 150.
    EXPECT_FLOAT_EQ(CubeY(2), 3 * Carrier::kCubeSpacing);
    carrier.CurrentCubes.back()->SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
    carrier.AddCube();
    EXPECT_NEAR(carrier.CurrentCubes.back()->LocalEulerAngles().y, 30.0f, 1e-3f);
    // Four cubes are there already, so 200 more would make 204; calls beyond 150 add nothing, and
    // the list of default positions keeps the same length.
    Stack(200);
    EXPECT_EQ(carrier.CurrentCubes.size(), 150u);
    EXPECT_EQ(carrier.CurrentCubesDefaultPositions.size(), 150u);
    EXPECT_FLOAT_EQ(CubeY(149), 150 * Carrier::kCubeSpacing);

    engine::Transform* top = carrier.CurrentCubes.back();
    carrier.DeleteLastCube();
    // The pointer taken before the deletion is still valid, because the cube is switched off and
    // not destroyed.
    EXPECT_FALSE(top->Object().ActiveSelf());  // back to the pool
    carrier.Reset();
    EXPECT_TRUE(carrier.CurrentCubes.empty());
    carrier.DeleteLastCube();
    EXPECT_TRUE(carrier.CurrentCubes.empty());
}

TEST_F(CarrierTest, OnlyCubesAboveTheTenthSwayAndHigherOnesLagMore) {
    Stack(14);
    Slide(0.2f, 20);
    // Index 10, the eleventh cube, still rests at exactly 0, and the sway begins at index 11.
    for (int i = 0; i <= 10; ++i) EXPECT_FLOAT_EQ(CubeX(i), 0.0f) << i;
    EXPECT_LT(CubeX(11), 0.0f);  // pulled back against the motion
    EXPECT_LT(CubeX(13), CubeX(12));
    EXPECT_LT(CubeX(12), CubeX(11));
}

TEST_F(CarrierTest, TenCubesOrFewerNeverSwayAndRoadsStopTheSway) {
    Stack(10);
    Slide(0.2f, 20);
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(CubeX(i), 0.0f);
    Stack(5);
    // Set with 15 cubes on the stack, so the top ones would sway if the flag did not stop them.
    game::LevelManager::isPath = true;
    Slide(0.2f, 20);
    EXPECT_FLOAT_EQ(CubeX(14), 0.0f);
}

TEST_F(CarrierTest, DuringAJumpUpperCubesRiseAndSettleBackAfterwards) {
    Stack(15);
    const float rest = CubeY(14);
    // Both flags are set by hand, so the jump state lasts as long as the test needs and the thief
    // need not leave the ground.
    rig.movement->isJumpable = true;
    rig.movement->IsJumping = true;
    t.Frames(20);
    const float risen = CubeY(14);
    EXPECT_GT(risen, rest);
    EXPECT_LT(risen, 7.0f * rest);  // bounded steps
    EXPECT_FLOAT_EQ(CubeY(10), carrier.CurrentCubesDefaultPositions[10]);
    rig.movement->IsJumping = false;
    t.Frames(60);
    EXPECT_FLOAT_EQ(CubeY(14), rest);
}

TEST_F(CarrierTest, PulsesLastLongerOnTallerStacksAndRunBottomFirst) {
    // Both values equal the cube count divided by 1000, in seconds.
    EXPECT_FLOAT_EQ(Carrier::PulseLegDuration(10), 0.01f);
    EXPECT_FLOAT_EQ(Carrier::PulseLegDuration(150), 0.15f);
    Stack(60);
    carrier.AddAnimation();
    // The pulse scales the child of each cube, which leaves the cube's own transform to hold its
    // place in the stack.
    engine::Transform& bottom = carrier.CurrentCubes[0]->GetChild(0);
    engine::Transform& high = carrier.CurrentCubes[40]->GetChild(0);
    float bottomPeak = 0.0f;
    // The pulse can rise and fall within these frames, so the largest scale is kept instead of the
    // last one.
    for (int i = 0; i < 4; ++i) {
        t.Frames(1);
        bottomPeak = std::max(bottomPeak, bottom.LocalScale().x);
    }
    EXPECT_GT(bottomPeak, 1.8f);
    EXPECT_FLOAT_EQ(high.LocalScale().x, carrier.defScale);  // the wave has not reached it yet
    t.Run(1.5f);
    EXPECT_NEAR(bottom.LocalScale().x, carrier.defScale, 1e-4f);
    EXPECT_NEAR(high.LocalScale().x, carrier.defScale, 1e-4f);
}

}  // namespace
