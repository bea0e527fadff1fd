/*
 * Checks how the player group is steered, follows a road, jumps and stumbles. Each fixture builds
 * a scene with a player rig and starts a level; tests then feed pointer states or call the
 * movement, advance frames by fixed steps and compare positions with worked-out numbers. Steering
 * changes the local x of the two characters, while travel along the road moves the group that
 * carries them, so the two can be tested apart. The static swipe and angle helpers are tested
 * without a scene.
 */
#include "engine/path/PathCreator.h"
#include "game/player/PlayerMovement.h"

#include "PlayerRig.h"

#include <gtest/gtest.h>

namespace {

using game::PlayerMovement;

// 1 for the same rotation (either sign of the quaternion), less for any other.
float Sameness(const glm::quat& a, const glm::quat& b) {
    // Both q and -q describe one rotation and their dot product is -1, hence the absolute value.
    // Unit quaternions are expected; others would not give 1 for equality.
    return std::abs(glm::dot(a, b));
}

struct SteeringTest : ::testing::Test {
    gametest::GameTestScene t;
    gametest::PlayerRig rig{t};

    SteeringTest() { rig.StartLevel(); }
    float X(game::Character* c) { return c->GetTransform().LocalPosition().x; }
    // A touch at x, one frame, then a move to x + dx and one more frame.
    void Drag(float x, float dx) {
        // The press needs a frame of its own: it only records where the finger starts, and the
        // movement in the next frame is measured from there.
        rig.input.Press({x, 500.0f});
        t.Frames(1);
        rig.input.Move({x + dx, 500.0f});
        t.Frames(1);
    }
};

TEST_F(SteeringTest, AFivePixelDragOn1080PixelsMovesTheCoupleApartByAbout0_347) {
    Drag(500.0f, -5.0f);  // to the left: a positive difference of 15
    // 5 pixels times a factor of 3 gives 15, and 15 x 50 / 2160 = 0.3472, where 2160 is twice the
    // screen width. The two characters move by the same amount in opposite directions.
    EXPECT_NEAR(X(rig.beauty), -1.0f - 15.0f * 50.0f / 2160.0f, 1e-5f);
    EXPECT_NEAR(X(rig.thief), 1.0f + 0.347222f, 1e-5f);
}

TEST_F(SteeringTest, SmallestDragsSteerAStillFingerDoesNot) {
    Drag(500.0f, 1.0f);  // one pixel to the right closes the couple by 3 x 50 / 2160
    EXPECT_NEAR(X(rig.beauty), -1.0f + 3.0f * 50.0f / 2160.0f, 1e-5f);
    const float before = X(rig.thief);
    // The start point follows the finger each frame, so a finger held away from where it first
    // touched gives a difference of zero.
    t.Frames(3);  // held without moving
    EXPECT_FLOAT_EQ(X(rig.thief), before);
}

TEST_F(SteeringTest, FastDragsAreCappedAt20PixelsAndCharactersStayWithinTheClamps) {
    Drag(500.0f, -300.0f);  // counts as 20 pixels: 60 after scaling
    // 60 x 50 / 2160 = 1.389 puts the thief at 2.389, just inside the limit of 2.4, so this still
    // measures the cap on the drag and not the clamp.
    EXPECT_NEAR(X(rig.thief), 1.0f + 60.0f * 50.0f / 2160.0f, 1e-5f);
    for (int i = 0; i < 10; ++i) {
        // The finger is already at 200, so the first pass moves nothing. The next one, 20 pixels
        // further left, is enough to reach 2.4, and the rest push against the clamp.
        rig.input.Move({200.0f - 20.0f * static_cast<float>(i), 500.0f});
        t.Frames(1);
    }
    EXPECT_FLOAT_EQ(X(rig.thief), 2.4f);
    EXPECT_FLOAT_EQ(X(rig.beauty), -2.4f);
}

TEST_F(SteeringTest, TheLineEndsFollowAFifthOfEachCharacterPulledInwards) {
    Drag(500.0f, -20.0f);
    const float x0 = X(rig.beauty);
    const float x1 = X(rig.thief);
    // With the thief at about 2.389 its end of the line lies at 2.389 / 5 - 0.08 = 0.398, and the
    // other end mirrors it.
    EXPECT_NEAR(rig.player->lr->GetPosition(0).x, x0 / 5.0f + 0.08f, 1e-6f);
    EXPECT_NEAR(rig.player->lr->GetPosition(1).x, x1 / 5.0f - 0.08f, 1e-6f);
}

TEST_F(SteeringTest, WithoutRoadOrForwardMotionTheGroupStandsButStillSteers) {
    rig.movement->IsMovingForward = false;
    const glm::vec3 start = rig.player->GetTransform().Position();
    Drag(500.0f, -5.0f);
    EXPECT_EQ(rig.player->GetTransform().Position(), start);
    EXPECT_GT(X(rig.thief), 1.0f);
}

TEST_F(SteeringTest, FloorTurningModeTurnsTheFloorByTwiceTheSwipe) {
    rig.movement->coupleInput = false;
    Drag(500.0f, -4.0f);  // swipe step 4 x 3 = 12: the floor turns by -24 degrees
    // The angle is read back in the range 0 to 360, so a turn of -24 degrees shows as 336.
    EXPECT_NEAR(rig.player->floor->LocalEulerAngles().y, 360.0f - 24.0f, 1e-3f);
    EXPECT_FLOAT_EQ(X(rig.thief), 1.0f);
}

TEST(SwipeReader, PressHoldAndReleaseOfTheDragReader) {
    engine::PointerState press{.pressedThisFrame = true, .held = true};
    engine::PointerState held{.held = true};
    engine::PointerState release{.releasedThisFrame = true};
    // The difference starts at 7 so that the press can be seen to reset it.
    float start = 0.0f, current = 0.0f, diff = 7.0f;
    EXPECT_EQ(PlayerMovement::CheckSwipeByInputPosition(press, 300.0f, start, current, diff, 3.0f), 0.0f);
    EXPECT_EQ(start, 300.0f);
    EXPECT_EQ(diff, 0.0f);
    // The result is start minus current, times 3: (300 - 296) x 3 = 12. The start then moves to
    // 296, so the next call gives (296 - 290) x 3 = 18.
    EXPECT_EQ(PlayerMovement::CheckSwipeByInputPosition(held, 296.0f, start, current, diff, 3.0f), 12.0f);
    EXPECT_EQ(start, 296.0f);
    EXPECT_EQ(diff, 12.0f);
    EXPECT_EQ(PlayerMovement::CheckSwipeByInputPosition(held, 290.0f, start, current, diff, 3.0f), 18.0f);
    EXPECT_EQ(diff, 12.0f);  // the same sign keeps the first value
    EXPECT_EQ(PlayerMovement::CheckSwipeByInputPosition(held, 340.0f, start, current, diff, 3.0f), -30.0f);
    EXPECT_EQ(diff, -30.0f);  // clamped at 10 pixels; the sign changed
    EXPECT_EQ(PlayerMovement::CheckSwipeByInputPosition(release, 340.0f, start, current, diff, 3.0f), 0.0f);
    EXPECT_EQ(diff, 0.0f);
}

TEST(SwipeReader, ClampAngleAcrossTheSeam) {
    struct Case {
        float angle, from, to, expected;
    };
    // Angles above 180 count as negative and results come back in 0 to 360. So -10 becomes 350,
    // while 200 counts as -160, is raised to -30 and returned as 330.
    const Case cases[] = {
        {10.0f, -30.0f, 30.0f, 10.0f},   {50.0f, -30.0f, 30.0f, 30.0f},   {-10.0f, -30.0f, 30.0f, 350.0f},
        {-60.0f, -30.0f, 30.0f, 330.0f}, {200.0f, -30.0f, 30.0f, 330.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(PlayerMovement::ClampAngle(c.angle, c.from, c.to), c.expected) << c.angle;
    }
}

// A straight road along +z and then a bend to +x.
engine::PathPointsData BendRoad() {
    engine::PathPointsData data;
    // The last point fixes the road's end at x = 15, the value InitializeFindsTheRoadsEndX
    // expects.
    data.points = {{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {0, 0, 30}, {0, 0, 40}, {5, 0, 45}, {15, 0, 45}};
    data.controlMode = engine::ControlMode::Free;
    return data;
}

struct RoadTest : ::testing::Test {
    gametest::GameTestScene t;
    gametest::PlayerRig rig{t};
    engine::PathCreator& road = t.scene.CreateObject("Road").AddComponent<engine::PathCreator>();

    RoadTest() {
        // The points must be set before the level starts, since starting it already reads the
        // road's end.
        road.SetPoints(BendRoad());
        rig.StartLevel(&road);
    }
    const engine::VertexPath& Path() { return road.Path(); }
    glm::vec3 Position() { return rig.player->GetTransform().Position(); }
};

TEST_F(RoadTest, FollowsTheRoadFrom8UnitsInRaisedByHalfAUnitLookingTenAhead) {
    t.Frames(50, 0.02f);  // one second at 6 units a second
    // 8 units at the start plus 6 units a second for 50 x 0.02 s make 14.
    EXPECT_NEAR(rig.movement->distanceTravelled, 14.0f, 1e-3f);
    const glm::vec3 expected = Path().GetPointAtDistance(14.0f, engine::EndOfPathInstruction::Stop);
    EXPECT_LT(glm::distance(Position(), expected + glm::vec3(0, 0.5f, 0)), 1e-3f);
    const glm::vec3 ahead = Path().GetPointAtDistance(24.0f, engine::EndOfPathInstruction::Stop);
    // The group stands half a unit above the road and looks at a point on it ten units ahead, so
    // it tilts slightly down. A level heading would give only about 0.9988 here and fail.
    EXPECT_GT(glm::dot(rig.player->GetTransform().Forward(), glm::normalize(ahead - Position())), 0.9999f);
}

TEST_F(RoadTest, KeepsItsHeadingInTheLastTwoUnitsAndHandsOverOnceAtTheEnd) {
    const float length = Path().Length();
    while (rig.movement->distanceTravelled < length - 2.0f) t.Frames(1);
    const glm::quat heading = rig.player->GetTransform().Rotation();
    while (game::LevelManager::isPath) {
        t.Frames(1);
        // The flag is checked again because the frame that reaches the end clears it and may
        // already begin turning the group.
        if (game::LevelManager::isPath) {
            EXPECT_GT(Sameness(rig.player->GetTransform().Rotation(), heading), 1.0f - 1e-7f);
        }
    }
    EXPECT_GE(rig.movement->distanceTravelled, length);
    // From now on the group goes straight along the world's forward axis, at the end of the road.
    const float travelled = rig.movement->distanceTravelled;
    const glm::vec3 end = Position();
    t.Frames(10);
    EXPECT_FLOAT_EQ(rig.movement->distanceTravelled, travelled);
    // Ten frames of 0.02 s at 6 units a second.
    EXPECT_NEAR(Position().z - end.z, 6.0f * 0.2f, 1e-3f);
    EXPECT_NEAR(Position().x, end.x, 1e-4f);
    t.Run(0.6f);  // the hand-over turned the group back to the world's axes
    EXPECT_GT(Sameness(rig.player->GetTransform().Rotation(), glm::quat(1, 0, 0, 0)), 1.0f - 1e-6f);
}

TEST_F(RoadTest, InitializeFindsTheRoadsEndX) {
    EXPECT_NEAR(rig.player->levelEndCompletedXPosition, 15.0f, 1e-3f);
}

struct JumpTest : ::testing::Test {
    gametest::GameTestScene t;
    gametest::PlayerRig rig{t};

    JumpTest() {
        rig.StartLevel();
        // With forward motion off, any change of the group's position comes from the jump alone.
        rig.movement->IsMovingForward = false;
        rig.player->GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
    }
    // The height of the cube stack above its carrier: 0.8 at rest and 10 when raised for a jump.
    float StackY(game::Character* c) { return c->carrier->CubesParent->LocalPosition().y; }
};

TEST_F(JumpTest, TheArcLandsAtTheTakeOffHeight) {
    // The target's height of 6 is not used: the group takes off at y = 1 and must land at y = 1,
    // while x and z do reach the target.
    rig.movement->Jump({2.0f, 6.0f, 9.0f});
    EXPECT_TRUE(rig.movement->IsJumping);
    EXPECT_EQ(rig.movement->Speed, 0.0f);
    EXPECT_FALSE(rig.player->rings[0]->ActiveSelf());
    // Half of the 1.5 s flight. The peak is 1 + 3 = 4, and the further 0.8 s below ends just after
    // the landing.
    t.Run(0.75f);
    EXPECT_GT(rig.player->GetTransform().Position().y, 3.5f);  // the top of a jump of power 3
    t.Run(0.8f);
    EXPECT_FALSE(rig.movement->IsJumping);
    const glm::vec3 landed = rig.player->GetTransform().Position();
    EXPECT_NEAR(landed.x, 2.0f, 1e-4f);
    EXPECT_NEAR(landed.y, 1.0f, 1e-4f);
    EXPECT_NEAR(landed.z, 9.0f, 1e-4f);
    EXPECT_EQ(rig.movement->Speed, rig.movement->cachedSpeed);
    EXPECT_TRUE(rig.player->rings[0]->ActiveSelf());
}

TEST_F(JumpTest, StacksRiseAndComeDownAfterTheCheckAndTheJumpableWindowEnds) {
    rig.movement->Jump({0.0f, 1.0f, 6.0f});
    t.Run(1.0f);
    EXPECT_NEAR(StackY(rig.thief), 10.0f, 1e-4f);
    EXPECT_TRUE(rig.movement->isJumpable);
    t.Run(1.0f);  // 2.0 s: the check at 1.7 s started the way down
    EXPECT_LT(StackY(rig.thief), 10.0f);
    // 0.6 s after the check the stacks are down again, and only then has the jumpable window
    // closed.
    t.Run(0.3f);  // 2.3 s
    EXPECT_NEAR(StackY(rig.thief), 0.8f, 1e-4f);
    EXPECT_NEAR(StackY(rig.beauty), 0.8f, 1e-4f);
    EXPECT_FALSE(rig.movement->isJumpable);
}

TEST_F(JumpTest, ASecondJumpRestartsTheCheckSoStacksComeDownOnlyAfterTheLastLanding) {
    rig.movement->Jump({0.0f, 1.0f, 6.0f});
    t.Run(1.0f);
    // Starts at 1.0 s, while the first jump is still in the air. The landing moves to 1.0 + 1.5 =
    // 2.5 s and the check to 1.0 + 1.7 = 2.7 s.
    rig.movement->Jump({0.0f, 1.0f, 12.0f});
    t.Run(1.6f);  // 2.6 s: the first check would have run at 1.7 s
    EXPECT_NEAR(StackY(rig.thief), 10.0f, 1e-4f);
    EXPECT_FALSE(rig.movement->IsJumping);  // landed at 2.5 s
    EXPECT_TRUE(rig.movement->isJumpable);
    t.Run(0.4f);  // 3.0 s: the second check at 2.7 s
    EXPECT_LT(StackY(rig.thief), 10.0f);
    // Now 3.3 s, again 0.6 s after the check that counts, as in the test with a single jump.
    t.Run(0.3f);
    EXPECT_FALSE(rig.movement->isJumpable);
    EXPECT_NEAR(rig.player->GetTransform().Position().z, 12.0f, 1e-4f);
}

TEST(StumbleTest, SpeedDipsToZeroTwiceAndRecoversIn0_46Seconds) {
    gametest::GameTestScene t;
    gametest::PlayerRig rig{t};
    rig.StartLevel();
    game::PlayerMovement& m = *rig.movement;
    ASSERT_EQ(m.cachedSpeed, 6.0f);
    rig.thief->animationController->Stumble(m);
    const float dt = 0.01f;
    // The starting values are chosen to fail: if no frame fell inside a window, the peak would
    // stay at 0 and the low at 10.
    float peakA = 0.0f, lowB = 10.0f;
    for (float time = dt; time < 0.6f; time += dt) {
        t.Frames(1, dt);
        // The speed climbs to 5 at about 0.25 s, drops a second time and is back at 6 by the end.
        // The limits 0.245, 0.255 and 0.265 lie between frames of 0.01 s, so rounding in the
        // summed time cannot push a frame across them.
        if (time < 0.245f) EXPECT_LT(m.Speed, 5.0f + 1e-4f) << time;
        if (time < 0.255f) peakA = std::max(peakA, m.Speed);
        if (time > 0.265f && time < 0.30f) lowB = std::min(lowB, m.Speed);
    }
    EXPECT_NEAR(peakA, 5.0f, 1e-4f);
    EXPECT_LT(lowB, 2.0f);
    EXPECT_FLOAT_EQ(m.Speed, 6.0f);
    auto* animator = rig.thief->animationController->animator;
    ASSERT_NE(animator, nullptr);
    // The animation flag outlasts the dip in speed: still set after about 0.6 s, it must be
    // cleared within another 0.45 s.
    EXPECT_TRUE(animator->GetBool("stumble"));
    t.Run(0.45f);
    EXPECT_FALSE(animator->GetBool("stumble"));
}

}  // namespace
