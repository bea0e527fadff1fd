#include "engine/physics/PartneredPairCache.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

namespace {

// One broadphase on Bullet's own pair cache, one on the partnered cache, fed the same proxies.
struct Broadphase {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    std::unique_ptr<btOverlappingPairCache> cache;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::vector<btBroadphaseProxy*> proxies;  // null once destroyed

    explicit Broadphase(std::unique_ptr<btOverlappingPairCache> own)
        : cache(std::move(own)), broadphase(std::make_unique<btDbvtBroadphase>(cache.get())) {}
    ~Broadphase() {
        for (btBroadphaseProxy* proxy : proxies) {
            if (proxy) broadphase->destroyProxy(proxy, &dispatcher);
        }
    }
    void Create(const btVector3& min, const btVector3& max) {
        proxies.push_back(
            broadphase->createProxy(min, max, BOX_SHAPE_PROXYTYPE, nullptr, 1, -1, &dispatcher));
    }
    // The pairs in the cache's order, by the proxies' creation numbers.
    std::vector<std::pair<int, int>> Pairs() const {
        std::vector<std::pair<int, int>> pairs;
        const btBroadphasePairArray& array = cache->getOverlappingPairArray();
        for (int i = 0; i < array.size(); ++i)
            pairs.emplace_back(array[i].m_pProxy0->getUid(), array[i].m_pProxy1->getUid());
        return pairs;
    }
};

// Objects crowded along a road, moved, taken out (as a collider switched off is: its pairs
// cleaned, then its proxy destroyed) and added, at random: after every step the partnered
// cache holds the same pairs in the same order as Bullet's own, which is what keeps the
// contacts and trigger reports of a run unchanged.
TEST(PartneredPairCache, KeepsBulletsPairsInBulletsOrderThroughMovesRemovalsAndAdditions) {
    Broadphase bullet(std::make_unique<btHashedOverlappingPairCache>());
    Broadphase partnered(std::make_unique<engine::PartneredPairCache>());
    std::mt19937 random(19);
    std::uniform_real_distribution<float> along(0.0f, 60.0f), across(-3.0f, 3.0f), size(0.3f, 2.5f);
    auto box = [&] {
        const btVector3 centre(across(random), 0.0f, along(random));
        const btVector3 half(size(random), 1.0f, size(random));
        return std::pair{centre - half, centre + half};
    };
    auto both = [&](auto&& step) {
        step(bullet);
        step(partnered);
    };
    for (int i = 0; i < 200; ++i) {
        const auto aabb = box();
        both([&](Broadphase& b) { b.Create(aabb.first, aabb.second); });
    }
    both([](Broadphase& b) { b.broadphase->calculateOverlappingPairs(&b.dispatcher); });
    ASSERT_GT(bullet.cache->getNumOverlappingPairs(), 200) << "a crowd, as a level's road is";
    ASSERT_EQ(partnered.Pairs(), bullet.Pairs());

    std::uniform_int_distribution<int> action(0, 9);
    for (int step = 0; step < 400; ++step) {
        const int what = action(random);
        const std::size_t which =
            std::uniform_int_distribution<std::size_t>(0, bullet.proxies.size() - 1)(random);
        if (what < 4) {
            if (!bullet.proxies[which]) continue;
            const auto aabb = box();
            both([&](Broadphase& b) {
                b.broadphase->setAabb(b.proxies[which], aabb.first, aabb.second, &b.dispatcher);
            });
        } else if (what < 8) {
            if (!bullet.proxies[which]) continue;
            both([&](Broadphase& b) {
                b.cache->cleanProxyFromPairs(b.proxies[which], &b.dispatcher);
                b.broadphase->destroyProxy(b.proxies[which], &b.dispatcher);
                b.proxies[which] = nullptr;
            });
        } else {
            const auto aabb = box();
            both([&](Broadphase& b) { b.Create(aabb.first, aabb.second); });
        }
        if (step % 3 == 0)
            both([](Broadphase& b) { b.broadphase->calculateOverlappingPairs(&b.dispatcher); });
        ASSERT_EQ(partnered.Pairs(), bullet.Pairs()) << "after step " << step;
    }
    EXPECT_GT(bullet.cache->getNumOverlappingPairs(), 0);
}

}  // namespace
