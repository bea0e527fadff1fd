/*
 * Checks what the road's obstacles do when they are hit, while they move and when the pool hands
 * them out again. The box tests feed hits through CharacterTrigger::Collect or OnCollected, then
 * let physics and the fade run before reading the body, collider and material. The hand tests
 * sample the x position frame by frame to find the range of a sweep. Two tests build their objects
 * by hand instead of from a template, to control which components are present. Reuse matters
 * throughout, because an object from the pool carries its earlier state until it is reset.
 */
#include "RoadObjectScene.h"
#include "engine/core/Log.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/collectables/BoxObstacle.h"
#include "game/collectables/HandObstacle.h"
#include "game/collectables/KnockAway.h"
#include "game/collectables/ObstacleBase.h"
#include "game/player/CharacterTrigger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using content::TemplateIds::kBoxObstacle;
using content::TemplateIds::kHandObstacle;
using game::BoxObstacle;
using game::CharacterStat;
using game::HandObstacle;

TEST(BoxObstacle, HitKnocksTheBoxAwayClosesItOrLeavesItArmedByTheRemoteSwitches) {
    struct Case {
        bool stumble;
        bool close;
        bool knockedAway;
        bool active;
    };
    // The stumble switch wins: with it on, the box is knocked away whatever the close switch says.
    // Only with it off does the close switch decide between hiding the box and leaving it
    // standing.
    const Case cases[] = {
        {true, true, true, true},
        {true, false, true, true},
        {false, true, false, false},
        {false, false, false, true},
    };
    for (const Case& c : cases) {
        for (const CharacterStat role : {CharacterStat::good, CharacterStat::bad}) {
            SCOPED_TRACE(testing::Message() << "stumble_on_hit " << c.stumble << ", close " << c.close
                                            << ", role " << static_cast<int>(role));
            // A new scene for each case and role, so money, switches and a box already hit never
            // carry over.
            gametest::CoupleRoadScene t;
            t.Remote().Set("stumble_on_hit", c.stumble);
            t.Remote().Set("close_object_on_hit_active", c.close);
            game::Character& character =
                role == CharacterStat::good ? static_cast<game::Character&>(*t.rig.beauty) : *t.rig.thief;
            character.IncreaseUpgradedMoney(300);
            auto& box = t.Place<BoxObstacle>(kBoxObstacle, {0.0f, 0.0f, 10.0f});
            t.Frames(2);

            game::CharacterTrigger::Collect(character, box);
            t.Run(0.6f);
            // Running into it again (its colliders are still on): a box left standing hits again.
            if (box.Object().ActiveSelf()) game::CharacterTrigger::Collect(character, box);
            // Each hit that counts costs 100 of the 300. A knocked-away box ignores the second
            // contact and a closed one gets none, which leaves 200; a box left standing is paid
            // for twice, which leaves 100.
            EXPECT_EQ(character.money, c.knockedAway || !c.active ? 200 : 100);

            // Only a knocked-away box is used up; one left standing hits again on the next contact.
            EXPECT_EQ(box.collected, c.knockedAway);
            EXPECT_EQ(box.Object().ActiveSelf(), c.active);
            EXPECT_EQ(!box.rb->IsKinematic(), c.knockedAway);
            EXPECT_EQ(!box.col->IsTrigger(), c.knockedAway);
            EXPECT_TRUE(box.col->Enabled());
            EXPECT_NEAR(box.rnd->material->color.a, c.knockedAway ? 0.5f : 1.0f, 1e-3f);
            if (c.knockedAway) {
                // The box started at z = 10, so it must have been thrown at least one unit
                // forward.
                EXPECT_GT(box.GetTransform().Position().z, 11.0f);
            }
        }
    }
}

TEST(BoxObstacle, AKnockedBoxThatFallsOffTheRoadStopsOnceSunkOutOfSight) {
    gametest::CoupleRoadScene t;
    t.Remote().Set("stumble_on_hit", true);
    // Beside the road, where nothing breaks its fall.
    auto& box = t.Place<BoxObstacle>(kBoxObstacle, {9.0f, 0.0f, 10.0f});
    t.Frames(2);
    game::CharacterTrigger::Collect(*t.rig.beauty, box);
    std::vector<float> heights;
    for (int second = 0; second < 6; ++second) {
        t.Run(1.0f);
        heights.push_back(box.GetTransform().Position().y);
        // Until the box has sunk below the depth its body must stay dynamic; becoming kinematic
        // earlier would leave it hanging in view.
        if (heights.back() > game::kSunkHeight) {
            EXPECT_FALSE(box.rb->IsKinematic()) << "still falling after " << second + 1 << " s";
        }
    }
    EXPECT_GT(heights.front(), game::kSunkHeight) << "it falls before it stops";
    EXPECT_TRUE(box.rb->IsKinematic());
    // Stopped within a step's fall of the depth, and held there.
    EXPECT_LT(heights.back(), game::kSunkHeight);
    EXPECT_GT(heights.back(), game::kSunkHeight - 1.5f);
    // Exact equality is intended: a body that was still simulated would have fallen further
    // between the last two samples, one second apart.
    EXPECT_EQ(heights.back(), heights[heights.size() - 2]);
    EXPECT_TRUE(box.collected);
    EXPECT_FALSE(box.col->IsTrigger());
}

TEST(BoxObstacle, KnockedBoxIsKinematicTriggerAndOpaqueWhenReused) {
    gametest::RoadObjectScene t;
    t.BuildLevel({t.Record(kBoxObstacle, {0.0f, 0.0f, 6.0f})});
    auto* box = t.scene.FindObjectOfType<BoxObstacle>();
    ASSERT_NE(box, nullptr);
    box->OnCollected(CharacterStat::good);
    t.Run(0.2f);  // still fading

    // Building again in the middle of the fade makes the pool hand out the same box while its body
    // is dynamic and its material half faded.
    t.BuildLevel({t.Record(kBoxObstacle, {2.0f, 0.0f, 9.0f})});
    ASSERT_EQ(t.scene.FindObjectOfType<BoxObstacle>(), box);
    // A full second gives a fade or a push left over from the first use time to show itself in the
    // checks below.
    t.Run(1.0f);
    EXPECT_FALSE(box->collected);
    EXPECT_TRUE(box->rb->IsKinematic());
    EXPECT_TRUE(box->col->IsTrigger());
    EXPECT_FLOAT_EQ(box->rnd->material->color.a, 1.0f);
    EXPECT_NEAR(glm::distance(box->GetTransform().Position(), glm::vec3(2.0f, 0.0f, 9.0f)), 0.0f, 1e-4f);
}

// The lowest and highest world x a hand reaches over a few sweeps.
std::pair<float, float> SweepRange(gametest::RoadObjectScene& t, const HandObstacle& hand, float seconds) {
    // Starting from the present position, not from zero, keeps the range right for a hand that
    // never crosses x = 0.
    float low = hand.GetTransform().Position().x;
    float high = low;
    const float end = t.scene.GetClock().Time() + seconds;
    while (t.scene.GetClock().Time() < end) {
        t.Frames(1);
        low = std::min(low, hand.GetTransform().Position().x);
        high = std::max(high, hand.GetTransform().Position().x);
    }
    return {low, high};
}

TEST(HandObstacle, SweepsBetweenItsAuthoredXAndTheLaneOnThatSide) {
    struct Case {
        float authoredX;
        float low;
        float high;
    };
    // The lanes are at x = 1 and x = -1. A hand at 3 sweeps down to 1 and one at -2.5 up to -1; a
    // hand at exactly 0 counts as left and goes to -1.
    const Case cases[] = {{3.0f, 1.0f, 3.0f}, {-2.5f, -2.5f, -1.0f}, {0.0f, -1.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "authored at x = " << c.authoredX);
        gametest::RoadObjectScene t;
        t.BuildLevel({t.Record(kHandObstacle, {c.authoredX, 0.0f, 15.0f})});
        auto* hand = t.scene.FindObjectOfType<HandObstacle>();
        ASSERT_NE(hand, nullptr);
        const auto [low, high] = SweepRange(t, *hand, 3.5f);
        EXPECT_NEAR(low, c.low, 0.02f);
        EXPECT_NEAR(high, c.high, 0.02f);
        // A hand is never used up.
        hand->OnCollected(CharacterStat::good);
        EXPECT_FALSE(hand->collected);
        EXPECT_TRUE(hand->col->Enabled());
    }
}

TEST(HandObstacle, ANewLevelStopsEveryHandAtOnceAndTheReusedHandSweepsFromItsNewPlace) {
    gametest::RoadObjectScene t;
    t.BuildLevel(
        {t.Record(kHandObstacle, {3.0f, 0.0f, 15.0f}), t.Record(kHandObstacle, {-3.0f, 0.0f, 25.0f})});
    const auto hands = t.scene.FindObjectsOfType<HandObstacle>();
    ASSERT_EQ(hands.size(), 2u);
    t.Run(0.5f);  // both in mid-sweep

    // The next level has one hand: the pool hands out the first, the other stays
    // in the pool, frozen where it was.
    t.BuildLevel({t.Record(kHandObstacle, {2.0f, 0.0f, 30.0f})});
    const auto placed = t.scene.FindObjectsOfType<HandObstacle>();
    ASSERT_EQ(placed.size(), 1u);
    // The search finds only the hand in use, so the pooled one is whichever of the first two was
    // not placed.
    HandObstacle* pooled = hands[0] == placed[0] ? hands[1] : hands[0];
    // Read after the second build, so any movement still driven by the first level would show as a
    // difference.
    const float frozenAt = pooled->GetTransform().Position().x;
    const auto [low, high] = SweepRange(t, *placed[0], 2.0f);
    EXPECT_FLOAT_EQ(pooled->GetTransform().Position().x, frozenAt);
    // The placed hand was stopped in the middle of a sweep around x = 3 or -3. A range of 1 to 2
    // shows that it took its new authored x of 2 and kept neither old end.
    EXPECT_NEAR(low, 1.0f, 0.02f);
    EXPECT_NEAR(high, 2.0f, 0.02f);
}

TEST(HandObstacle, WithoutItsTransformCaptureAHandCannotSweepAndSaysSo) {
    gametest::RoadObjectScene t;
    engine::LogCapture log;
    engine::SceneObject& object = t.scene.CreateObject("BareHand", nullptr, false);
    // Components are added while the object is inactive, so the hand first wakes in SetActive with
    // its body present and only the capture absent.
    object.AddComponent<engine::RigidBody>().SetKinematic(true);
    auto& hand = object.AddComponent<HandObstacle>();
    object.SetActive(true);
    t.Run(1.0f);
    EXPECT_FLOAT_EQ(hand.GetTransform().Position().x, 0.0f);
    EXPECT_FALSE(hand.loopRoutine.IsRunning());
    // One message over a whole second: the hand gives up once and does not complain again every
    // frame.
    EXPECT_EQ(log.Count("Hand 'BareHand' has no transform capture"), 1u);
}

TEST(ObstacleBase, SwitchesEveryColliderOfItsObjectAndChildrenTogether) {
    gametest::GameTestScene t;
    engine::SceneObject& root = t.scene.CreateObject("Barrier", nullptr, false);
    root.AddComponent<engine::BoxCollider>();
    t.scene.CreateObject("Part", &root.GetTransform())
        .AddComponent<engine::SphereCollider>()
        .SetEnabled(false);
    auto& obstacle = root.AddComponent<game::ObstacleBase>();
    root.SetActive(true);
    // One collider sits on the root and one on the child, so the list has to reach below the
    // obstacle's own object.
    ASSERT_EQ(obstacle.Colliders.size(), 2u);
    // Enabling arms every collider, also one switched off in the template.
    for (const engine::Collider* c : obstacle.Colliders) EXPECT_TRUE(c->Enabled());
    obstacle.OnPlayerHit();
    for (const engine::Collider* c : obstacle.Colliders) EXPECT_FALSE(c->Enabled());
    // Switching the object off and on stands for a trip through the pool, after which the obstacle
    // must be able to hit again.
    root.SetActive(false);
    root.SetActive(true);
    for (const engine::Collider* c : obstacle.Colliders) EXPECT_TRUE(c->Enabled());
}

}  // namespace
