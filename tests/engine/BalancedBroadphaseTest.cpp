/*
 * Compares a balancing broadphase with Bullet's own on a long road of boxes that stand still, then
 * shakes the balanced one with random changes. A small world wraps either broadphase, and each
 * pass brings its pair cache up to date. The pairs in the cache are checked against a plain test
 * of every box with every other. Tree depth is measured as well, since both must find the same
 * pairs and differ only in the shape of their trees.
 */
#include "engine/physics/BalancedBroadphase.h"

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

// A broadphase as the query world runs it: pairs found once a pass.
struct World {
    btDefaultCollisionConfiguration configuration;
    // Built from the configuration and used by the broadphase, so the three must stay declared in
    // this order.
    btCollisionDispatcher dispatcher{&configuration};
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::vector<btBroadphaseProxy*> proxies;  // null once destroyed

    explicit World(std::unique_ptr<btDbvtBroadphase> own) : broadphase(std::move(own)) {
        // Puts off the search for overlaps until calculateOverlappingPairs, so creating or moving
        // a proxy does not bring the pairs up to date by itself.
        broadphase->m_deferedcollide = true;
    }
    ~World() {
        // Proxies have to be handed back while broadphase and dispatcher are still alive; entries
        // set to null were destroyed earlier and must not be destroyed twice.
        for (btBroadphaseProxy* proxy : proxies) {
            if (proxy) broadphase->destroyProxy(proxy, &dispatcher);
        }
    }
    void Create(const btVector3& min, const btVector3& max) {
        // Group 1 with a mask of all bits lets every two proxies pair up, so the boxes alone
        // decide.
        proxies.push_back(
            broadphase->createProxy(min, max, BOX_SHAPE_PROXYTYPE, nullptr, 1, -1, &dispatcher));
    }
    void Pass() { broadphase->calculateOverlappingPairs(&dispatcher); }
    // The cache's pairs whose boxes overlap, by the proxies' creation numbers. Bullet lets pairs
    // that came apart linger a few passes, in an order that follows its trees.
    std::set<std::pair<int, int>> OverlappingPairs() const {
        std::set<std::pair<int, int>> pairs;
        const btBroadphasePairArray& array = broadphase->getOverlappingPairCache()->getOverlappingPairArray();
        for (int i = 0; i < array.size(); ++i) {
            const btBroadphaseProxy& a = *array[i].m_pProxy0;
            const btBroadphaseProxy& b = *array[i].m_pProxy1;
            // Drops lingering pairs, and the smaller number goes first so that both sets name a
            // pair the same way.
            if (TestAabbAgainstAabb2(a.m_aabbMin, a.m_aabbMax, b.m_aabbMin, b.m_aabbMax))
                pairs.emplace(std::min(a.getUid(), b.getUid()), std::max(a.getUid(), b.getUid()));
        }
        return pairs;
    }
    // Every pair of live proxies whose boxes overlap, tested one against another.
    std::set<std::pair<int, int>> AllOverlapping() const {
        std::set<std::pair<int, int>> pairs;
        for (std::size_t i = 0; i < proxies.size(); ++i) {
            for (std::size_t j = i + 1; j < proxies.size(); ++j) {
                const btBroadphaseProxy* a = proxies[i];
                const btBroadphaseProxy* b = proxies[j];
                if (a && b && TestAabbAgainstAabb2(a->m_aabbMin, a->m_aabbMax, b->m_aabbMin, b->m_aabbMax))
                    pairs.emplace(std::min(a->getUid(), b->getUid()), std::max(a->getUid(), b->getUid()));
            }
        }
        return pairs;
    }
    int SettledDepth() const {
        // Bullet keeps proxies that have stayed still for some passes in this tree, apart from
        // those that moved lately; with no root it is empty and its depth is 0.
        const btDbvt& settled = broadphase->m_sets[btDbvtBroadphase::FIXED_SET];
        return settled.m_root ? settled.maxdepth(settled.m_root) : 0;
    }
};

// A level's objects join in road order, in rows of three, and then stay still.
void JoinARoad(World& world, int count) {
    for (int i = 0; i < count; ++i) {
        // Neighbours overlap by 0.2 both ways: centres are 2 apart with half width 1.1, and rows
        // are 1.2 apart with half length 0.7. Box 4, for example, stands at x 0, z 1.2.
        const btVector3 centre(static_cast<float>(i % 3 - 1) * 2.0f, 0.5f, static_cast<float>(i / 3) * 1.2f);
        const btVector3 half(1.1f, 0.5f, 0.7f);
        world.Create(centre - half, centre + half);
    }
}

TEST(BalancedBroadphase, StillObjectsSettleInAShallowTreeAndEveryOverlapStaysAPair) {
    constexpr int kCount = 2000;
    World balanced(std::make_unique<engine::BalancedBroadphase>());
    World bullet(std::make_unique<btDbvtBroadphase>());
    for (World* world : {&balanced, &bullet}) {
        JoinARoad(*world, kCount);
        // A proxy needs more than one pass without moving before it settles; the leaf count below
        // confirms that all have done so.
        for (int pass = 0; pass < 4; ++pass) world->Pass();
    }
    const std::set<std::pair<int, int>> expected = balanced.AllOverlapping();
    ASSERT_GT(expected.size(), static_cast<std::size_t>(kCount)) << "side by side, as a level's road is";
    EXPECT_EQ(balanced.OverlappingPairs(), expected);
    EXPECT_EQ(bullet.OverlappingPairs(), expected);
    EXPECT_EQ(balanced.broadphase->m_sets[btDbvtBroadphase::FIXED_SET].m_leaves, kCount);
    // For 2000 boxes the logarithm rounds up to 11, which allows a depth of 44, while Bullet's own
    // tree must go deeper than 200.
    EXPECT_LE(balanced.SettledDepth(), 4.0 * std::ceil(std::log2(kCount)));
    EXPECT_GT(bullet.SettledDepth(), kCount / 10) << "Bullet's own order hangs the road in a chain";

    // Moved, taken out and added at random, settling again between: the same overlaps as ever.
    std::mt19937 random(31);
    // The road ends near z = 799, so some boxes land on it and others beyond it, in open space.
    std::uniform_real_distribution<float> along(0.0f, 1200.0f), across(-3.0f, 3.0f), size(0.3f, 2.0f);
    for (int step = 0; step < 300; ++step) {
        const std::size_t which =
            std::uniform_int_distribution<std::size_t>(0, balanced.proxies.size() - 1)(random);
        const int what = static_cast<int>(random() % 3);
        const btVector3 centre(across(random), 0.5f, along(random));
        const btVector3 half(size(random), 0.5f, size(random));
        // A slot whose proxy is gone falls through to the last branch and adds a new box instead.
        // Slots are emptied but not erased, so the list never shrinks.
        if (what == 0 && balanced.proxies[which]) {
            balanced.broadphase->setAabb(balanced.proxies[which], centre - half, centre + half,
                                         &balanced.dispatcher);
        } else if (what == 1 && balanced.proxies[which]) {
            // Clears what the cached pairs hold for this proxy before the proxy itself goes away.
            balanced.broadphase->getOverlappingPairCache()->cleanProxyFromPairs(balanced.proxies[which],
                                                                                &balanced.dispatcher);
            balanced.broadphase->destroyProxy(balanced.proxies[which], &balanced.dispatcher);
            balanced.proxies[which] = nullptr;
        } else {
            balanced.Create(centre - half, centre + half);
        }
        // Up to twenty changes pile up between passes, so one pass has to cope with moves,
        // removals and additions together.
        if (step % 20 == 0) {
            balanced.Pass();
            ASSERT_EQ(balanced.OverlappingPairs(), balanced.AllOverlapping()) << "after step " << step;
        }
    }
}

}  // namespace
