/*
 * Takes each kind of road object through two levels to check that reuse leaves no trace of the
 * first. An object is placed, touched and given time to play out its reaction, then a second level
 * is built that needs the same prefab. The pool must hand back the very same object, at the new
 * place, not collected and with its looks and physics as at the start. Checks shared by all kinds
 * stand in the loop, those for one kind in the table.
 */
#include "RoadObjectScene.h"
#include "content/templates/RoadObjectPictures.h"
#include "engine/anim/Animator.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/collectables/BagCollectable.h"
#include "game/collectables/BankcaseCollectable.h"
#include "game/collectables/BoxObstacle.h"
#include "game/collectables/CivilCollectable.h"
#include "game/collectables/GuardCollectable.h"
#include "game/collectables/HandObstacle.h"
#include "game/collectables/MathCollectable.h"
#include "game/collectables/MoneyCollectable.h"
#include "game/collectables/StaticMoneyCollectable.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

namespace Ids = content::TemplateIds;
using game::CharacterStat;

// The reference cast throws when the object is of another type, so a wrong prefab fails the test
// instead of giving a null pointer.
template <typename T>
T& As(game::CollectableBase& c) {
    return dynamic_cast<T&>(c);
}

// Each road object is touched in one level, then handed out again for the next
// one: it must come back as if new.
TEST(CollectablePool, EveryRoadObjectIsResetWhenReusedInTheNextLevel) {
    struct Case {
        const char* name;
        int prefabId;
        CharacterStat toucher;
        // Checks that fit only this kind of object; left empty where the shared checks are enough.
        std::function<void(game::CollectableBase&)> expectFresh;
        std::function<void(game::CollectableBase&)> alsoDone = {};  // what else may happen to it in a level
    };
    const Case cases[] = {
        {"guard charmed", Ids::kGuard, CharacterStat::good,
         [](game::CollectableBase& c) {
             auto& guard = As<game::GuardCollectable>(c);
             EXPECT_EQ(guard.rend->material->mainTexture, content::Pictures::kGuardUniform);
             EXPECT_TRUE(guard.afterTriggerObjects.front()->ActiveSelf());
             EXPECT_FALSE(guard.loveParticle->ActiveSelf());
             EXPECT_TRUE(guard.GetTransform().Find("RotatingOutline")->Object().ActiveSelf());
             // The animator has to be back in its idle state as well, not just the textures and
             // child objects.
             EXPECT_EQ(guard.animator->GetCurrentStateName(), "idle1");
         }},
        {"guard drawn", Ids::kGuard, CharacterStat::bad,
         [](game::CollectableBase& c) {
             auto& guard = As<game::GuardCollectable>(c);
             EXPECT_TRUE(guard.idleGun->ActiveSelf());
             EXPECT_FALSE(guard.hitGun->ActiveSelf());
             // Looks at the first child, not the root, because that is what the extra step below
             // turns by 70 degrees.
             EXPECT_NEAR(glm::length(guard.GetTransform().GetChild(0).LocalEulerAngles()), 0.0f, 1e-3f);
         },
         // A lost minigame turns the guard to the couple.
         [](game::CollectableBase& c) {
             c.GetTransform().GetChild(0).SetLocalEulerAngles({0.0f, 70.0f, 0.0f});
         }},
        {"safe robbed", Ids::kBankcase, CharacterStat::bad,
         [](game::CollectableBase& c) {
             auto& safe = As<game::BankcaseCollectable>(c);
             EXPECT_TRUE(safe.fallingMoney->moneyFalls.empty());
             // The door must be shut again, since the robbery is followed by 2.5 seconds in which
             // it can swing.
             EXPECT_NEAR(safe.caseDoor->LocalEulerAngles().y, 0.0f, 1e-3f);
         }},
        {"bag robbed", Ids::kBag, CharacterStat::bad,
         [](game::CollectableBase& c) {
             auto& bag = As<game::BagCollectable>(c);
             EXPECT_TRUE(bag.fallingMoney->moneyFalls.empty());
             // Compared with the object's own baseScale, so the check holds whatever size the
             // template has.
             EXPECT_NEAR(glm::distance(bag.GetTransform().LocalScale(), bag.baseScale), 0.0f, 1e-4f);
         }},
        {"civilian charmed", Ids::Civilian(3), CharacterStat::good,
         [](game::CollectableBase& c) {
             auto& civil = As<game::CivilCollectable>(c);
             EXPECT_TRUE(civil.visualMoneyStack->ActiveSelf());
             EXPECT_FALSE(civil.loveParticle->ActiveSelf());
             EXPECT_TRUE(civil.afterTriggerObjects.front()->ActiveSelf());
             EXPECT_EQ(civil.rend->material->mainTexture, content::Pictures::kCivilClothes);
             EXPECT_TRUE(civil.fallingMoney->moneyFalls.empty());
             EXPECT_EQ(civil.animator->GetCurrentStateName(), "idle1");
         }},
        {"money pile", Ids::kMoneyPile, CharacterStat::good,
         [](game::CollectableBase& c) {
             EXPECT_TRUE(As<game::StaticMoneyCollectable>(c).fallingMoney->moneyFalls.empty());
         }},
        {"gate", Ids::kMathGate, CharacterStat::bad,
         [](game::CollectableBase& c) {
             // Characters remembered from the last level would make the gate start with a history.
             EXPECT_TRUE(As<game::MathCollectable>(c).triggeredCharacters.empty());
         }},
        {"box knocked", Ids::kBoxObstacle, CharacterStat::good,
         [](game::CollectableBase& c) {
             auto& box = As<game::BoxObstacle>(c);
             // The box must be back to a kinematic trigger: left as a free solid body, it would be
             // moved by physics and give no trigger contact.
             EXPECT_TRUE(box.rb->IsKinematic());
             EXPECT_TRUE(box.col->IsTrigger());
             EXPECT_FLOAT_EQ(box.rnd->material->color.a, 1.0f);
         }},
        {"hand", Ids::kHandObstacle, CharacterStat::good,
         [](game::CollectableBase& c) { EXPECT_TRUE(As<game::HandObstacle>(c).loopRoutine.IsRunning()); }},
        {"money pick-up", Ids::kMoneyPickUp, CharacterStat::bad, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gametest::RoadObjectScene t;
        // The two places differ clearly, so an object left where it was in the first level fails
        // the position check.
        const glm::vec3 first(1.0f, 0.0f, 8.0f);
        const glm::vec3 second(-1.0f, 0.0f, 20.0f);
        t.BuildLevel({t.Record(c.prefabId, first)});
        game::CollectableBase* touched = t.scene.FindObjectOfType<game::CollectableBase>();
        ASSERT_NE(touched, nullptr);
        t.Run(2.1f);
        // Calls the reaction directly, so this step does not depend on whether the collider is on.
        touched->OnCollected(c.toucher);
        // An empty std::function throws when called, hence the test before this call and the one
        // for expectFresh.
        if (c.alsoDone) c.alsoDone(*touched);
        // Time for the effects of the contact to get under way, so that there is something to
        // reset.
        t.Run(2.5f);

        t.BuildLevel({t.Record(c.prefabId, second)});
        game::CollectableBase* reused = t.scene.FindObjectOfType<game::CollectableBase>();
        // Without this the checks below could pass on a newly made object and prove nothing about
        // reuse.
        ASSERT_EQ(reused, touched);
        // Short enough that the pick-up's grace time is still running when the collider is
        // checked.
        t.Run(0.3f);
        EXPECT_TRUE(reused->Object().ActiveSelf());
        EXPECT_FALSE(reused->collected);
        EXPECT_NEAR(glm::distance(reused->GetTransform().Position(), second), 0.0f, 0.05f);
        // A scattered or placed pick-up waits out its grace time; everything else is armed at once.
        EXPECT_EQ(reused->col->Enabled(), c.prefabId != Ids::kMoneyPickUp);
        if (c.expectFresh) c.expectFresh(*reused);
        // Now 2.3 seconds after the placement, by which time the pick-up must be armed too.
        t.Run(2.0f);
        EXPECT_TRUE(reused->col->Enabled());
    }
}

}  // namespace
