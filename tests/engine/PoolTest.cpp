/*
 * Checks how a pool of prefab instances hands out, takes back and adds objects. The fixture
 * supplies a scene, a prefab whose root carries a Marker, and a parent transform, and the pools
 * are built over them. Nothing is handed back through the pool: clearing an object's own active
 * flag frees it, and a later GetInstance may return it. Marker counts lifecycle calls, which tells
 * an instance that was merely built from one that was handed out.
 */
#include "engine/core/BasicPool.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

namespace {

using engine::BasicPool;
using engine::ObjectTemplate;
using engine::Scene;
using engine::Transform;

struct Marker : engine::Component {
    int creates = 0;
    int enables = 0;
    void OnCreate() override { ++creates; }
    void OnEnable() override { ++enables; }
};

struct PoolTest : ::testing::Test {
    Scene scene;
    ObjectTemplate prefab{"coin", [](engine::SceneObject& root) { root.AddComponent<Marker>(); }};
    // Initialised from scene, so scene has to stay declared above it.
    Transform& parent = scene.CreateObject("pool").GetTransform();
};

TEST_F(PoolTest, EmptyPoolMakesTenOnFirstRequest) {
    BasicPool<Transform> pool(prefab, scene, &parent, 0);
    EXPECT_EQ(pool.Size(), 0u);
    Transform* first = pool.GetInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(pool.Size(), 10u);
    EXPECT_EQ(first, pool.Objects()[0]);
    EXPECT_TRUE(first->Object().ActiveSelf());
}

TEST_F(PoolTest, TwelveRequestsGrowOnceByTen) {
    BasicPool<Transform> pool(prefab, scene, &parent, 10);
    for (auto* t : pool.Objects()) EXPECT_FALSE(t->Object().ActiveSelf());
    std::vector<Transform*> got;
    for (int i = 0; i < 12; ++i) got.push_back(pool.GetInstance());
    // Requests 0 to 9 use up the first ten; request 10 adds ten more, and request 11 is served
    // from those.
    EXPECT_EQ(pool.Size(), 20u);
    const auto all = pool.Objects();
    EXPECT_EQ(got[10], all[10]);
    EXPECT_EQ(got[11], all[11]);
    EXPECT_EQ(got[10]->Parent(), &parent);
}

TEST_F(PoolTest, DeactivatingAnywhereReturnsTheInstance) {
    BasicPool<Marker> pool(prefab, scene, &parent, 3);
    Marker* a = pool.GetInstance();
    Marker* b = pool.GetInstance();
    a->Object().SetActive(false);
    EXPECT_EQ(pool.GetInstance(), a);
    EXPECT_EQ(a->creates, 1) << "created when first handed out";
    EXPECT_EQ(a->enables, 2) << "enabled on every hand-out";
    EXPECT_NE(b, a);
    EXPECT_EQ(pool.Size(), 3u);
    const Marker* never = pool.Objects()[2];
    // The counters only go up, so a sum of 0 means that neither call happened.
    EXPECT_EQ(never->creates + never->enables, 0) << "one never handed out is never created";
}

TEST_F(PoolTest, HandsOutTheFirstFreeInCreationOrderWhereverItWasReleased) {
    BasicPool<Transform> pool(prefab, scene, &parent, 30);
    std::vector<Transform*> all;
    for (int i = 0; i < 30; ++i) all.push_back(pool.GetInstance());
    EXPECT_EQ(all, pool.Objects()) << "handed out in creation order";
    // Released as 20 then 5, but 5 must come back first: the position in the pool decides, not the
    // order of release.
    all[20]->Object().SetActive(false);
    all[5]->Object().SetActive(false);
    EXPECT_EQ(pool.GetInstance(), all[5]);
    EXPECT_EQ(pool.GetInstance(), all[20]);

    // Released while already out of sight: it still comes back before the pool grows.
    Transform& shelf = scene.CreateObject("shelf").GetTransform();
    all[3]->SetParent(&shelf);
    shelf.Object().SetActive(false);
    all[3]->Object().SetActive(false);
    all[3]->SetParent(&parent);
    EXPECT_EQ(pool.GetInstance(), all[3]);
    EXPECT_EQ(pool.Size(), 30u);
    // With all[3] taken again none of the 30 is free, so this call grows the pool to 40 and
    // returns the first new one, index 30.
    Transform* grown = pool.GetInstance();
    EXPECT_EQ(pool.Size(), 40u);
    EXPECT_EQ(grown, pool.Objects()[30]);
}

TEST_F(PoolTest, PrototypeIsInactiveAndInspectable) {
    const auto& proto = prefab.Prototype();
    EXPECT_FALSE(proto.ActiveInHierarchy());
    ASSERT_NE(proto.GetComponent<Marker>(), nullptr);
    EXPECT_EQ(proto.GetComponent<Marker>()->enables, 0);
}

}  // namespace
