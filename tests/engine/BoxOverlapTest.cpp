/*
 * Tests the quick overlap check for boxes with rounded edges against a slow, independent distance.
 * Random pairs are generated, the distance between their cores is approached by repeated
 * projection, and an answer of apart or touching must agree with that distance measured against
 * the sum of the margins. An answer of unsure is accepted for a single pair but counted, so that
 * it stays rare.
 */
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxOverlap.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::BoxOverlap;
using engine::RoundedBox;

// Turns the point into the box's frame, clamps it to the half extents in core and turns it back.
// The transpose stands in for the inverse, which holds only while axes is a pure rotation. A point
// already inside the core comes back unchanged.
glm::vec3 Nearest(const RoundedBox& box, const glm::vec3& point) {
    const glm::vec3 local = glm::transpose(box.axes) * (point - box.center);
    return box.center + box.axes * glm::clamp(local, -box.core, box.core);
}

// The distance between the two cores by alternating projections, which close in on the nearest
// pair of points of two convex sets (or a common point).
float CoreDistance(const RoundedBox& a, const RoundedBox& b) {
    glm::vec3 onA = a.center;
    glm::vec3 onB = b.center;
    // Both points stay inside their cores, so apart from rounding the result can be too long but
    // not too short.
    for (int i = 0; i < 4000; ++i) {
        onB = Nearest(b, onA);
        onA = Nearest(a, onB);
    }
    return glm::distance(onA, onB);
}

TEST(BoxOverlap, NeverContradictsTheDistanceOfTheCoresAndDecidesAllButTheEdgeOfTouching) {
    // Boxes turned every way, square to each other or turned alike (parallel edges), thin and
    // fat, with the physics' usual margin and a wide one.
    engine::Random random(7);
    const auto anyTurn = [&] {
        return glm::mat3_cast(engine::EulerToQuat(
            {random.FloatInclusive(0, 360), random.FloatInclusive(0, 360), random.FloatInclusive(0, 360)}));
    };
    int decided = 0;
    int touching = 0;
    int meeting = 0;  // pairs whose cores meet
    int meetingFound = 0;
    constexpr int kPairs = 3000;
    for (int n = 0; n < kPairs; ++n) {
        RoundedBox a;
        RoundedBox b;
        // Margins repeat every 5 pairs and turns every 3, so each margin meets each kind of turn;
        // the reach is 0.4 or 0.08.
        a.margin = b.margin = n % 5 == 0 ? 0.2f : 0.04f;
        a.core = {random.FloatInclusive(0.0f, 1.5f), random.FloatInclusive(0.0f, 1.5f),
                  random.FloatInclusive(0.0f, 0.5f)};
        b.core = {random.FloatInclusive(0.0f, 1.5f), random.FloatInclusive(0.0f, 0.5f),
                  random.FloatInclusive(0.0f, 1.5f)};
        switch (n % 3) {
            case 0:
                break;  // both square to the world
            case 1:
                a.axes = b.axes = anyTurn();
                break;
            default:
                a.axes = anyTurn();
                b.axes = anyTurn();
                break;
        }
        a.center = {random.FloatInclusive(-1, 1), random.FloatInclusive(-1, 1), random.FloatInclusive(-1, 1)};
        b.center = a.center + glm::vec3(random.FloatInclusive(-2, 2), random.FloatInclusive(-1.5f, 1.5f),
                                        random.FloatInclusive(-1.5f, 1.5f));
        const float distance = CoreDistance(a, b);
        const float reach = a.margin + b.margin;
        const BoxOverlap overlap = engine::RoundedBoxesOverlap(a, b);
        SCOPED_TRACE(n);
        if (overlap == BoxOverlap::apart) {
            EXPECT_GT(distance, reach - 1e-3f);
        }
        if (overlap == BoxOverlap::touching) {
            EXPECT_LT(distance, reach + 1e-3f);
        }
        if (distance < 1e-4f) {
            ++meeting;
            meetingFound += overlap == BoxOverlap::touching;
        }
        decided += overlap != BoxOverlap::unsure;
        touching += overlap == BoxOverlap::touching;
    }
    EXPECT_GT(decided, kPairs * 9 / 10);
    // Also fails when no pair of cores met at all, since 0 is not greater than 0.
    EXPECT_GT(meetingFound, meeting * 95 / 100);
    EXPECT_GT(touching, kPairs / 5);
    EXPECT_LT(touching, kPairs * 4 / 5);
}

TEST(BoxOverlap, CoresThinnerThanTheMarginAreLeftToTheExactTest) {
    // One negative half extent is enough to make the answer unsure, and it must count whichever
    // argument carries it.
    RoundedBox a;
    a.core = {-0.01f, 0.5f, 0.5f};
    a.margin = 0.04f;
    RoundedBox b = a;
    b.core = {0.5f, 0.5f, 0.5f};
    EXPECT_EQ(engine::RoundedBoxesOverlap(a, b), BoxOverlap::unsure);
    EXPECT_EQ(engine::RoundedBoxesOverlap(b, a), BoxOverlap::unsure);
}

}  // namespace
