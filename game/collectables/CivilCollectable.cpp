/*
 * Runs a civilian who drops money when touched and then looks robbed or charmed, depending on the
 * character. OnCreate gives the animator its own override controller, which SetAnimations fills on
 * each enable. OnEnable also restores the normal look and idle, and fetches the civilian's worth a
 * moment later.
 */
#include "game/collectables/CivilCollectable.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/core/SceneObject.h"
#include "game/collectables/CollectableLooks.h"
#include "game/core/CoroutineHelper.h"
#include "game/device/VibrationsManager.h"
#include "game/economy/MoneyShopManager.h"

namespace game {
namespace {

constexpr int kBurstCount = 5;

}  // namespace

void CivilCollectable::OnCreate() {
    fallingMoney.emplace(*this);
    // The falling money is set up first, as it is needed even without an animator.
    if (!animator) return;
    // A separate override for this civilian, so swapping its idle2 clip leaves others using the
    // same base controller alone.
    animatorOverrideController =
        std::make_shared<engine::AnimatorOverrideController>(animator->RuntimeController());
    animator->SetRuntimeController(animatorOverrideController);
}

void CivilCollectable::OnEnable() {
    CollectableBase::OnEnable();
    SetAnimations();
    ShowNormalLook(rend, normalTexture, afterTriggerObjects);
    if (animator) {
        // A trigger still set from an earlier run could otherwise pull the animator out of idle1
        // straight away.
        animator->ResetTrigger(idle1);
        animator->ResetTrigger(idle2);
        animator->Play(idle1, 0, 0.0f);
    }
    // By then the level builder has swapped in owned civilians and the shop knows their worth.
    CoroutineHelper::Delayed(
        *this,
        [this] {
            // Until this runs, or if there is no shop, money keeps its previous value.
            if (MoneyShopManager::instance) money = MoneyShopManager::instance->GetCivilMoney(itemId);
        },
        0.1f);
}

void CivilCollectable::SetAnimations() {
    if (animatorOverrideController) animatorOverrideController->SetOverride(idle2, loveIdleAnim);
}

void CivilCollectable::ResetBehaviour() {
    CollectableBase::ResetBehaviour();
    if (fallingMoney) fallingMoney->Reset();
    if (loveParticle) loveParticle->SetActive(false);
    if (visualMoneyStack) visualMoneyStack->SetActive(true);
}

void CivilCollectable::OnCollected(CharacterStat stat) {
    // Colliders off: the other character cannot take this civilian's money again.
    CollectableBase::OnCollected(stat);
    if (visualMoneyStack) visualMoneyStack->SetActive(false);
    if (stat == CharacterStat::bad) {
        if (animator) animator->Play("robbed", 0, 0.0f);
    } else {
        if (animator) animator->SetTrigger(idle2);
        ShowCharmedLook(*this, rend, loveTexture, afterTriggerObjects, loveParticle);
    }
    std::vector<engine::Transform*> source{&GetTransform()};
    // Both kinds of character set off the burst, from the civilian's own position. The optional is
    // used unchecked, so OnCreate must have run.
    StartSequence(fallingMoney->FallMoneys(kBurstCount, std::move(source), false));
    if (VibrationsManager::Instance) VibrationsManager::Instance->PlayHeavy();
}

}  // namespace game
