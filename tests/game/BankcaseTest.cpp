/*
 * Follows a safe and a bag through being collected by each role, checking state, physics, money
 * and haptics at chosen moments. A collection starts animations and timers, so each test acts,
 * runs the scene for a set time and then looks again. CharacterTrigger::Collect goes through a
 * character and changes its money, while calling OnCollected directly tests the object alone. The
 * reuse test depends on the level builder handing back the same safe for the second level.
 */
#include "RoadObjectScene.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/collectables/BagCollectable.h"
#include "game/collectables/BankcaseCollectable.h"
#include "game/player/CharacterTrigger.h"

#include <gtest/gtest.h>

namespace {

using content::TemplateIds::kBag;
using content::TemplateIds::kBankcase;
using game::BankcaseCollectable;
using game::CharacterStat;

// A kinematic trigger box that counts what enters it.
struct Sensor final : engine::Component {
    int enters = 0;
    void OnTriggerEnter(engine::Collider& /*other*/) override { ++enters; }

    // The body is kinematic so that the sensor stays where it is put, and the box is 3 units wide
    // each way so that it surrounds the position given.
    static Sensor& At(engine::Scene& scene, glm::vec3 position) {
        engine::SceneObject& object = scene.CreateObject("Sensor");
        object.GetTransform().SetPosition(position);
        object.AddComponent<engine::RigidBody>().SetKinematic(true);
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetTrigger(true);
        box.SetSize(glm::vec3(3.0f));
        return object.AddComponent<Sensor>();
    }
};

// Compares pointers, so an equal looking copy of the material does not count. A safe without
// renderers gives false, otherwise an empty list would pass as a match.
bool UsesMaterial(const BankcaseCollectable& safe, const std::shared_ptr<engine::Material>& material) {
    for (const engine::MeshRenderer* r : safe.rnds) {
        if (r->material != material) return false;
    }
    return !safe.rnds.empty();
}

// The beauty bumping into a safe, under each setting of the two remote switches.
TEST(Bankcase, BeautysHitKnocksTheSafeAwayClosesItOrLeavesItByTheRemoteSwitches) {
    struct Case {
        bool stumble;
        bool close;
        bool knockedAway;
        bool active;
    };
    // The stumble switch wins: when it is on, the safe is knocked away whatever close says. Only
    // with it off does close decide between vanishing and staying in place.
    const Case cases[] = {
        {true, true, true, true},
        {true, false, true, true},
        {false, true, false, false},
        {false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stumble_on_hit " << c.stumble << ", close " << c.close);
        // A new scene for each case keeps money, haptic counts and the switches from carrying
        // over.
        gametest::CoupleRoadScene t;
        t.Remote().Set("stumble_on_hit", c.stumble);
        t.Remote().Set("close_object_on_hit_active", c.close);
        // 150 is more than the safe takes, so the 50 left at the end shows a cost of exactly 100
        // and not a balance stopped at zero.
        t.rig.beauty->IncreaseUpgradedMoney(150);
        auto& safe = t.Place<BankcaseCollectable>(kBankcase, {0.0f, 0.0f, 10.0f});
        t.Frames(2);
        const glm::vec3 start = safe.GetTransform().Position();

        game::CharacterTrigger::Collect(*t.rig.beauty, safe);
        // Read straight after the hit, then compared three frames later: a different width proves
        // that the scale animation is running.
        const float punchedWidth = safe.GetTransform().LocalScale().x;
        t.Frames(3);
        // The safe bulges in every case, also while it vanishes.
        EXPECT_NE(safe.GetTransform().LocalScale().x, punchedWidth);
        t.Run(0.6f);
        // The thief comes too late: the safe was used up by the beauty.
        game::CharacterTrigger::Collect(*t.rig.thief, safe);

        EXPECT_EQ(t.rig.beauty->money, 50);
        EXPECT_EQ(t.rig.thief->money, 0);
        EXPECT_TRUE(safe.collected);
        EXPECT_EQ(safe.Object().ActiveSelf(), c.active);
        EXPECT_EQ(t.Haptics(engine::HapticKind::Heavy), 2);  // the safe's, and the beauty's hit
        // The body and the collider switch together: a dynamic body needs a solid collider to
        // tumble on the road, and a safe left in place keeps its kinematic trigger.
        EXPECT_EQ(!safe.rb->IsKinematic(), c.knockedAway);
        EXPECT_EQ(!safe.col->IsTrigger(), c.knockedAway);
        EXPECT_EQ(safe.rotatingOutline->ActiveSelf(), !c.knockedAway);
        if (c.knockedAway) {
            // Thrown forward under physics, turning, and half faded.
            const glm::vec3 now = safe.GetTransform().Position();
            // The bounds are loose on purpose, since the exact flight depends on the physics
            // steps; they only require clear forward travel and a visible turn.
            EXPECT_GT(now.z, start.z + 1.0f);
            EXPECT_GT(glm::length(safe.GetTransform().EulerAngles()), 5.0f);
            EXPECT_TRUE(UsesMaterial(safe, safe.fadeMaterial));
            EXPECT_NEAR(safe.fadeMaterial->color.a, 0.5f, 1e-3f);
        } else {
            EXPECT_TRUE(UsesMaterial(safe, safe.normalMaterial));
            if (c.active) {
                // It stays where it stood, colliders on; being collected keeps the characters off it.
                EXPECT_NEAR(glm::distance(safe.GetTransform().Position(), start), 0.0f, 1e-4f);
                EXPECT_TRUE(safe.col->Enabled());
            }
        }
    }
}

TEST(Bankcase, KnockedAwaySafeIsAnOrdinarySafeAgainInTheNextLevel) {
    gametest::RoadObjectScene t;
    t.BuildLevel({t.Record(kBankcase, {1.0f, 0.0f, 8.0f})});
    auto* safe = t.scene.FindObjectOfType<BankcaseCollectable>();
    ASSERT_NE(safe, nullptr);
    // Taken before the collection, as the reference for the door in the second level.
    const glm::vec3 doorAngles = safe->caseDoor->LocalEulerAngles();
    safe->OnCollected(CharacterStat::good);
    t.Run(1.0f);
    // Guards the premise: if the safe had not been knocked away, the reset checks further down
    // would prove nothing.
    ASSERT_FALSE(safe->rb->IsKinematic());
    // Done with, it tumbles unseen by triggers.
    Sensor& early = Sensor::At(t.scene, safe->GetTransform().Position());
    t.Frames(3);
    EXPECT_EQ(early.enters, 0);
    t.scene.Destroy(early.Object());

    t.BuildLevel({t.Record(kBankcase, {-1.0f, 0.0f, 12.0f})});
    auto* reused = t.scene.FindObjectOfType<BankcaseCollectable>();
    // The checks below are about reuse, so the second level must really hold the same object and
    // not a fresh one.
    ASSERT_EQ(reused, safe);
    t.Frames(3);
    EXPECT_FALSE(safe->collected);
    EXPECT_TRUE(safe->rb->IsKinematic());
    EXPECT_TRUE(safe->col->IsTrigger());
    EXPECT_TRUE(safe->col->Enabled());
    EXPECT_TRUE(safe->rotatingOutline->ActiveSelf());
    EXPECT_TRUE(UsesMaterial(*safe, safe->normalMaterial));
    EXPECT_EQ(safe->caseDoor->LocalEulerAngles(), doorAngles);
    // Kinematic again: it stays where the level put it.
    EXPECT_NEAR(glm::distance(safe->GetTransform().Position(), glm::vec3(-1.0f, 0.0f, 12.0f)), 0.0f, 1e-4f);
    // And triggers meet it again.
    Sensor& late = Sensor::At(t.scene, safe->GetTransform().Position());
    t.Frames(3);
    EXPECT_GT(late.enters, 0);
}

TEST(Bankcase, ThiefMakesTheSafeHopOpenItsDoorAndBurstEightBills) {
    gametest::RoadObjectScene t;
    auto& safe = t.Place<BankcaseCollectable>(kBankcase, {0.0f, 0.0f, 5.0f});
    t.Frames(2);
    const float doorYaw = safe.caseDoor->LocalEulerAngles().y;

    safe.OnCollected(CharacterStat::bad);
    // A look in mid-hop: the safe is off the ground and no bill has been thrown yet, so the burst
    // comes after the start of the hop.
    t.Run(0.1f);
    EXPECT_GT(safe.GetTransform().Position().y, 0.1f);  // up in the air
    EXPECT_TRUE(safe.fallingMoney->moneyFalls.empty());
    t.Run(0.5f);

    EXPECT_TRUE(safe.collected);
    EXPECT_TRUE(safe.Object().ActiveSelf());
    EXPECT_TRUE(safe.rb->IsKinematic());
    EXPECT_NEAR(safe.GetTransform().Position().y, 0.0f, 1e-3f);
    // The door turns by 120 degrees from where it stood, so the check does not depend on the yaw
    // it was built with.
    EXPECT_NEAR(safe.caseDoor->LocalEulerAngles().y, doorYaw + 120.0f, 0.5f);
    ASSERT_EQ(safe.fallingMoney->moneyFalls.size(), 8u);
    // The bills stay in the list after their fall but are already hidden, 0.6 seconds after the
    // collection.
    for (engine::Transform* bill : safe.fallingMoney->moneyFalls) EXPECT_FALSE(bill->Object().ActiveSelf());
}

TEST(Bag, ThiefBurstsFiveBillsTheBeautyOnlyWobblesItAndBothLoseItAfterTwoSeconds) {
    for (const CharacterStat role : {CharacterStat::bad, CharacterStat::good}) {
        SCOPED_TRACE(role == CharacterStat::bad ? "thief" : "beauty");
        gametest::RoadObjectScene t;
        auto& bag = t.Place<game::BagCollectable>(kBag, {0.0f, 0.0f, 5.0f});
        t.Frames(2);
        bag.OnCollected(role);
        // Checked before any frame runs: the collider goes off within the call itself, so the bag
        // cannot be hit again while it is still visible.
        EXPECT_FALSE(bag.col->Enabled());
        t.Run(0.5f);
        EXPECT_EQ(bag.fallingMoney->moneyFalls.size(), role == CharacterStat::bad ? 5u : 0u);
        EXPECT_TRUE(bag.Object().ActiveSelf());
        // 0.5 + 1.6 gives 2.1 seconds, just past the two seconds after which the bag disappears
        // for either role.
        t.Run(1.6f);
        EXPECT_FALSE(bag.Object().ActiveSelf());
        EXPECT_EQ(t.Haptics(engine::HapticKind::Heavy), 1);
    }
}

}  // namespace
