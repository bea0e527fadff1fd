/*
 * Checks that the insertion order computed for a set of points keeps Bullet's bounding volume tree
 * shallow. Small generators lay out crowds of points, and one parameterised test asks for an order
 * for each crowd, verifies that it is a permutation of the indices, then inserts boxes into a real
 * btDbvt in that order and holds its depth to a logarithmic limit. A second test inserts one of
 * these layouts unsorted to show how deep the tree grows without the ordering.
 */
#include "engine/physics/BalancedInsertionOrder.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Crowd {
    std::string name;
    // Held as a function so that the points are built inside the running test, not while the
    // parameter list is set up.
    std::function<std::vector<glm::vec3>()> points;
};

// Road objects in rows of three, the way levels place them, in road order.
std::vector<glm::vec3> Rows(int count, float step) {
    std::vector<glm::vec3> points;
    // Integer arithmetic places each index: i % 3 - 1 picks the column and i / 3 the row, so i = 7
    // with a step of 1.2 lands at x = 0, z = 2.4.
    for (int i = 0; i < count; ++i)
        points.emplace_back(static_cast<float>(i % 3 - 1) * 2.0f, 0.5f, static_cast<float>(i / 3) * step);
    return points;
}

std::vector<glm::vec3> SingleFile(int count) {
    std::vector<glm::vec3> points;
    for (int i = 0; i < count; ++i) points.emplace_back(0.0f, 0.5f, static_cast<float>(i) * 0.7f);
    return points;
}

std::vector<glm::vec3> Curve(int count) {
    std::vector<glm::vec3> points;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) * 0.01f;
        points.emplace_back(40.0f * std::sin(t), 0.1f * static_cast<float>(i), 40.0f * std::cos(2.0f * t));
    }
    return points;
}

// The depth of Bullet's tree after inserting unit boxes at the points in the given order.
int DepthAfterInserting(const std::vector<glm::vec3>& points, const std::vector<std::size_t>& order) {
    btDbvt tree;
    for (const std::size_t i : order) {
        const btVector3 centre(points[i].x, points[i].y, points[i].z);
        tree.insert(btDbvtVolume::FromCR(centre, 0.5f), nullptr);
    }
    const int depth = tree.maxdepth(tree.m_root);
    tree.clear();
    return depth;
}

class BalancedInsertion : public testing::TestWithParam<Crowd> {};

TEST_P(BalancedInsertion, NamesEveryPointOnceAndKeepsBulletsTreeShallow) {
    const std::vector<glm::vec3> points = GetParam().points();
    const std::vector<std::size_t> order = engine::BalancedInsertionOrder(points);

    // Sorted, the order must read 0, 1, 2 and so on, which rules out missing, repeated and
    // out-of-range indices before they are used to index the points.
    std::vector<std::size_t> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted.size(), points.size());
    for (std::size_t i = 0; i < sorted.size(); ++i) ASSERT_EQ(sorted[i], i);

    if (points.size() < 2) return;
    // 2000 points give 11 levels and so a limit of 44; one point would give a limit of 0, hence
    // the return above.
    const double levels = std::ceil(std::log2(static_cast<double>(points.size())));
    // A chain would be as deep as the crowd is large.
    EXPECT_LE(DepthAfterInserting(points, order), 4.0 * levels) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Crowds, BalancedInsertion,
                         testing::Values(Crowd{"empty", [] { return std::vector<glm::vec3>{}; }},
                                         Crowd{"one",
                                               [] {
                                                   return std::vector<glm::vec3>{{1, 2, 3}};
                                               }},
                                         Crowd{"rows", [] { return Rows(2000, 1.2f); }},
                                         Crowd{"long_rows", [] { return Rows(10000, 1.2f); }},
                                         Crowd{"single_file", [] { return SingleFile(3000); }},
                                         Crowd{"curve", [] { return Curve(4000); }}),
                         [](const testing::TestParamInfo<Crowd>& info) { return info.param.name; });

// The crowds above, inserted as they lie along the road, are what the order exists for.
TEST(BalancedInsertion, RoadOrderItselfBuildsAChain) {
    const std::vector<glm::vec3> points = Rows(2000, 1.2f);
    std::vector<std::size_t> roadOrder(points.size());
    for (std::size_t i = 0; i < roadOrder.size(); ++i) roadOrder[i] = i;
    EXPECT_GT(DepthAfterInserting(points, roadOrder), 200);
}

}  // namespace
