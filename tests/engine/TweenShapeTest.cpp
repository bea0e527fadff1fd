/*
 * Runs punch, shake, jump, rotation and path tweens on one transform and judges the shape of the
 * motion rather than single values. Each test starts a tween and passes it to RunToEnd with a
 * watcher, which samples the transform after each step and folds the samples into extremes, counts
 * or sums. The expectations on those results follow once the tween has left the registry, when its
 * reference must no longer be used.
 */
#include "engine/core/Scene.h"
#include "engine/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {

using engine::Ease;
using engine::RotateMode;
using engine::Scene;
using engine::Transform;
using engine::Tween;

// Punches, shakes, jumps, paths and rotations, watched step by step.
struct TweenShapeTest : ::testing::Test {
    Scene scene;
    Transform& transform = scene.CreateObject("shape").GetTransform();

    // Advances until the tween ends (the registry drops it), calling `watch` after every step.
    void RunToEnd(Tween& tween, const std::function<void()>& watch, float dt = 0.005f) {
        // The handle turns false when the registry drops the tween, so the loop can see the end
        // without touching the reference.
        const engine::Handle<Tween> handle(&tween);
        // The guard turns a tween that never ends into a failed assertion instead of a hang; at
        // the default step it allows 500 seconds of tween time.
        for (int guard = 0; handle && guard < 100000; ++guard) {
            scene.Tweens().AdvanceFrame(dt, dt);
            watch();
        }
        ASSERT_FALSE(handle);
    }
};

struct PlacementCase {
    const char* name;
    std::function<Tween&(Transform&)> start;
};

class TweenOffsetTest : public TweenShapeTest, public ::testing::WithParamInterface<PlacementCase> {};

// Adds the offsets in position, degrees of turn and scale into one number, near zero only when all
// three match. The units are mixed, so it just tells moved from unmoved.
float Distance(const Transform& a, const glm::vec3& position, const glm::quat& rotation,
               const glm::vec3& scale) {
    // A quaternion and its negative are the same rotation, so the angle may read the long way
    // round; the next line counts 350 degrees as 10.
    const float turn = glm::degrees(glm::angle(glm::normalize(a.LocalRotation() * glm::inverse(rotation))));
    return glm::length(a.LocalPosition() - position) + std::min(turn, 360.0f - turn) +
           glm::length(a.LocalScale() - scale);
}

TEST_P(TweenOffsetTest, SwingsAndComesBackToTheStart) {
    // A start that differs from the default pose exposes a tween that returns to zero or identity
    // instead of to where it began.
    transform.SetLocalPosition({1, 2, 3});
    transform.SetLocalEulerAngles({10, 20, 30});
    transform.SetLocalScale({1, 2, 1});
    const glm::vec3 position = transform.LocalPosition();
    const glm::quat rotation = transform.LocalRotation();
    const glm::vec3 scale = transform.LocalScale();
    Tween& tween = GetParam().start(transform);
    float widest = 0.0f;
    RunToEnd(tween, [&] { widest = std::max(widest, Distance(transform, position, rotation, scale)); });
    EXPECT_GT(widest, 0.5f);
    EXPECT_NEAR(Distance(transform, position, rotation, scale), 0.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Tween, TweenOffsetTest,
    ::testing::Values(
        PlacementCase{"PunchPosition",
                      [](Transform& t) -> Tween& {
                          return engine::PunchPosition(t, {0, 2, 0}, 0.5f);
                      }},
        PlacementCase{"PunchScaleOutElastic",
                      [](Transform& t) -> Tween& {
                          // OutElastic overshoots its end value on the way, and the scale must
                          // still settle where it started.
                          return engine::PunchScale(t, {0, 10, 0}, 0.6f, 3, 1.0f).SetEase(Ease::OutElastic);
                      }},
        PlacementCase{"PunchRotation",
                      [](Transform& t) -> Tween& {
                          return engine::PunchRotation(t, {0, 0, 45}, 0.5f);
                      }},
        PlacementCase{"ShakePosition",
                      [](Transform& t) -> Tween& { return engine::ShakePosition(t, 0.5f, 1.0f); }},
        PlacementCase{"ShakeRotation",
                      [](Transform& t) -> Tween& {
                          return engine::ShakeRotation(t, 1.75f, {10, 30, 0});
                      }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenShapeTest, PunchSwingsBothWaysWithFullElasticity) {
    float high = 0.0f, low = 0.0f;
    Tween& tween = engine::PunchPosition(transform, {0, 1, 0}, 0.5f, 10, 1.0f);
    RunToEnd(tween, [&] {
        high = std::max(high, transform.LocalPosition().y);
        low = std::min(low, transform.LocalPosition().y);
    });
    EXPECT_NEAR(high, 1.0f, 0.05f);
    EXPECT_LT(low, -0.5f);
}

TEST_F(TweenShapeTest, ShakeStaysOnTheAxesOfItsStrength) {
    float widest = 0.0f;
    Tween& tween = engine::ShakeRotation(transform, 0.35f, {30, 0, 0}, 10, 90.0f, true);
    RunToEnd(tween, [&] {
        // Only a turn about x: the right axis never moves.
        EXPECT_NEAR(glm::length(transform.Right() - glm::vec3(1, 0, 0)), 0.0f, 1e-5f);
        const glm::vec3 up = transform.Up();
        // A turn about x tilts the up axis within the yz plane: at 30 degrees up is (0, 0.87,
        // 0.5), and atan2 gives back 30. The absolute value treats both directions alike.
        widest = std::max(widest, glm::degrees(std::atan2(std::abs(up.z), up.y)));
    });
    EXPECT_GT(widest, 15.0f);
    EXPECT_LE(widest, 30.01f);
}

class TweenJumpTest : public TweenShapeTest, public ::testing::WithParamInterface<int> {};

TEST_P(TweenJumpTest, HopsAboveTheLineAndLandsExactlyOnTheEnd) {
    const int jumps = GetParam();
    const glm::vec3 start{1, 2, 0}, end{4, 2, 6};
    transform.SetPosition(start);
    Tween& tween = engine::Jump(transform, end, 3.0f, jumps, 1.5f).SetEase(Ease::Linear);
    float apex = -std::numeric_limits<float>::infinity(), lastY = start.y;
    int apexes = 0;
    bool rising = true;
    RunToEnd(tween, [&] {
        const float y = transform.Position().y;
        apex = std::max(apex, y);
        // A top counts at the first lower sample after a rise: heights 4.9, 5.0, 4.9 give one
        // apex, and further falling samples add none because `rising` is false by then.
        if (rising && y < lastY) ++apexes;
        rising = y > lastY;
        lastY = y;
    });
    EXPECT_EQ(transform.Position(), end);
    EXPECT_NEAR(apex - start.y, 3.0f, 0.01f);
    EXPECT_EQ(apexes, jumps);
}

INSTANTIATE_TEST_SUITE_P(Tween, TweenJumpTest, ::testing::Values(1, 3));

struct RotateCase {
    const char* name;
    RotateMode mode;
    float targetZ;
    float turned;  // signed degrees about z, summed over the tween
};

class TweenRotateTest : public TweenShapeTest, public ::testing::WithParamInterface<RotateCase> {};

// Turns of 720 and 0 degrees end in the same orientation, so the test sums the heading changes
// along the way instead of reading the final pose.
TEST_P(TweenRotateTest, TurnsByTheModesRule) {
    const RotateCase& c = GetParam();
    Tween& tween = engine::LocalRotate(transform, {0, 0, c.targetZ}, 1.0f, c.mode).SetEase(Ease::Linear);
    float turned = 0.0f, heading = 0.0f;
    RunToEnd(tween, [&] {
        const glm::vec3 right = transform.Right();
        const float now = glm::degrees(std::atan2(right.y, right.x));
        // Wraps each change into -180 to 180: from 179 to -179 the raw difference is -358 and the
        // remainder 2. Steps must stay below half a turn; the fastest case turns 3.6 degrees per
        // step.
        turned += std::remainder(now - heading, 360.0f);
        heading = now;
    });
    EXPECT_NEAR(turned, c.turned, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(
    Tween, TweenRotateTest,
    ::testing::Values(RotateCase{"Beyond360TwoTurns", RotateMode::Beyond360, 720.0f, 720.0f},
                      RotateCase{"Beyond360BackOneTurn", RotateMode::Beyond360, -360.0f, -360.0f},
                      RotateCase{"ShortestWay", RotateMode::Shortest, 270.0f, -90.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenShapeTest, PathRunsThroughEveryPointAtSteadySpeed) {
    transform.SetLocalPosition({0, 0, 0});
    const std::vector<glm::vec3> points{{2, 0, 0}, {2, 3, 0}, {0, 3, 1}};
    Tween& tween = engine::LocalPath(transform, points, 1.0f, 10).SetEase(Ease::Linear);
    // The watcher also runs after the step that drops the tween, so it needs a handle of its own
    // to notice.
    const engine::Handle<Tween> running(&tween);
    std::vector<float> nearest(points.size(), std::numeric_limits<float>::infinity());
    glm::vec3 last = transform.LocalPosition();
    glm::vec3 heading{0.0f};
    float shortestStep = std::numeric_limits<float>::infinity(), longestStep = 0.0f, sharpestTurn = 0.0f;
    RunToEnd(
        tween,
        [&] {
            const glm::vec3 now = transform.LocalPosition();
            for (std::size_t i = 0; i < points.size(); ++i) {
                nearest[i] = std::min(nearest[i], glm::length(now - points[i]));
            }
            // The last step may cover only what is left of the path, so it stays out of the step
            // lengths and turns.
            if (running && running->IsActive()) {
                shortestStep = std::min(shortestStep, glm::length(now - last));
                longestStep = std::max(longestStep, glm::length(now - last));
                const glm::vec3 step = glm::normalize(now - last);
                if (heading != glm::vec3(0.0f)) {
                    // Rounding can push the dot product of two unit vectors just above 1, where
                    // acos returns NaN.
                    sharpestTurn = std::max(sharpestTurn,
                                            glm::degrees(std::acos(std::min(1.0f, glm::dot(step, heading)))));
                }
                heading = step;
            }
            last = now;
        },
        0.001f);
    // The straight legs add up to about 7.2 units, so 1000 steps move roughly 0.007 each and the
    // nearest sample can miss a point by about half of that.
    for (float d : nearest) EXPECT_LT(d, 0.01f);
    EXPECT_EQ(transform.LocalPosition(), points.back());
    EXPECT_LT(longestStep, shortestStep * 1.2f) << "constant speed along the curve";
    EXPECT_LT(sharpestTurn, 30.0f) << "a smooth curve, no corners at the points";
}

TEST_F(TweenShapeTest, PathCanFaceWhereItGoes) {
    transform.SetPosition({0, 0, 0});
    Tween& tween = engine::Path(transform, {{3, 0, 0}, {3, 0, 3}}, 1.0f, 10, 0.05f).SetEase(Ease::Linear);
    glm::vec3 last = transform.Position();
    float worst = 1.0f;
    RunToEnd(tween, [&] {
        const glm::vec3 step = transform.Position() - last;
        if (glm::length(step) > 1e-4f)
            worst = std::min(worst, glm::dot(transform.Forward(), glm::normalize(step)));
        last = transform.Position();
    });
    // A dot product of 0.8 lets the object face up to about 37 degrees away from its motion.
    EXPECT_GT(worst, 0.8f);
}

}  // namespace
