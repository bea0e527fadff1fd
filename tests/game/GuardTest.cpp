/*
 * Places a guard in a road scene and checks how he reacts to the two characters and to the
 * minigames. Tests call the guard's methods directly instead of running a character into him, then
 * let game time pass so that the animator reaches the expected state. His objects, collider,
 * material and haptics are read afterwards.
 */
#include "RoadObjectScene.h"
#include "content/templates/RoadObjectPictures.h"
#include "engine/anim/Animator.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "game/collectables/GuardCollectable.h"

#include <gtest/gtest.h>

namespace {

using content::TemplateIds::kGuard;
using game::CharacterStat;
using game::GuardCollectable;

engine::SceneObject& Outline(const GuardCollectable& guard) {
    return guard.GetTransform().Find("RotatingOutline")->Object();
}

TEST(Guard, StaysArmedForTheThiefWhoIsHitOnEveryContact) {
    gametest::RoadObjectScene t;
    auto& guard = t.Place<GuardCollectable>(kGuard, {0.0f, 0.0f, 10.0f});
    t.Frames(2);
    ASSERT_TRUE(guard.idleGun->ActiveSelf());
    ASSERT_FALSE(guard.hitGun->ActiveSelf());

    // The second pass proves that the first left him armed: his collider stays on and collected
    // stays false. The haptic count equals the contact number, so each hit gives exactly one heavy
    // pulse.
    for (int contact = 1; contact <= 2; ++contact) {
        guard.OnCollected(CharacterStat::bad);
        t.Run(0.5f);
        EXPECT_FALSE(guard.idleGun->ActiveSelf());
        EXPECT_TRUE(guard.hitGun->ActiveSelf());
        EXPECT_EQ(guard.animator->GetCurrentStateName(), "hit");
        EXPECT_TRUE(guard.col->Enabled());
        EXPECT_FALSE(guard.collected);
        EXPECT_FALSE(Outline(guard).ActiveSelf());
        EXPECT_EQ(t.Haptics(engine::HapticKind::Heavy), contact);
    }
}

TEST(Guard, BeautyCharmsHimOnceWithHeartsByTheRemoteSwitch) {
    // Being charmed turns his collider off for good in this run, so each setting gets a fresh
    // scene and a fresh guard.
    for (const bool hearts : {true, false}) {
        SCOPED_TRACE(hearts ? "love_particle_active" : "no hearts");
        gametest::RoadObjectScene t;
        t.Remote().Set("love_particle_active", hearts);
        auto& guard = t.Place<GuardCollectable>(kGuard, {0.0f, 0.0f, 10.0f});
        t.Frames(2);
        guard.OnCollected(CharacterStat::good);
        t.Run(0.5f);
        EXPECT_FALSE(guard.col->Enabled());  // the thief can pass him now
        EXPECT_EQ(guard.rend->material->mainTexture, content::Pictures::kGuardUniformLove);
        EXPECT_FALSE(guard.afterTriggerObjects.front()->ActiveSelf());
        EXPECT_EQ(guard.loveParticle->ActiveSelf(), hearts);
        EXPECT_EQ(guard.animator->GetCurrentStateName(), "idle2");
        // Charmed, he keeps the idle gun; the swap to the other gun belongs to the hit.
        EXPECT_TRUE(guard.idleGun->ActiveSelf());
        EXPECT_FALSE(Outline(guard).ActiveSelf());
    }
}

TEST(Guard, MinigamesCharmHimOrMakeHimDrawWithoutTouchingHisColliders) {
    gametest::RoadObjectScene t;
    auto& guard = t.Place<GuardCollectable>(kGuard, {0.0f, 0.0f, 10.0f});
    t.Frames(2);
    guard.PlayMinigame();
    t.Run(0.3f);
    EXPECT_EQ(guard.animator->GetCurrentStateName(), "charm");
    EXPECT_TRUE(guard.loveParticle->ActiveSelf());
    // He is already charmed at this point, so this also shows that drawing the gun overrides the
    // charm animation.
    guard.PlayGunAnim();
    t.Run(0.3f);
    EXPECT_EQ(guard.animator->GetCurrentStateName(), "hit");
    EXPECT_TRUE(guard.hitGun->ActiveSelf());
    // Neither minigame call may act like a contact: the collider stays on, so he can still be run
    // into, and no heavy haptic is sent.
    EXPECT_TRUE(guard.col->Enabled());
    EXPECT_EQ(t.Haptics(engine::HapticKind::Heavy), 0);
}

}  // namespace
