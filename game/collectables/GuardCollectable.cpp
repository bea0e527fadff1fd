/*
 * Runs a guard's cycle from idle to armed or charmed and back. Enabling goes through the base
 * class into ResetBehaviour, which restores idle pose, holstered gun and normal look; OnCollected
 * then branches on the role that touched it. The outline is lit on enabling and put out by either
 * kind of contact.
 */
#include "game/collectables/GuardCollectable.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "game/collectables/CollectableLooks.h"
#include "game/collectables/RotateSelf.h"
#include "game/device/VibrationsManager.h"
#include "game/economy/ShopItemData.h"
#include "game/player/LookAtCamera.h"

namespace game {

void GuardCollectable::OnCreate() {
    if (GetTransform().ChildCount() == 0) return;
    // Added once per object and kept disabled; ResetBehaviour disables it again, so a pooled guard
    // starts without it.
    lookAt = &GetTransform().GetChild(0).Object().AddComponent<LookAtCamera>();
    lookAt->SetEnabled(false);
}

void GuardCollectable::OnEnable() {
    // The base call ends in the virtual ResetBehaviour, so the guard is already back in its idle
    // look when the next two steps run.
    CollectableBase::OnEnable();
    ChangeFaceToActiveItemSoon();
    SetOutlineActive(true);
}

void GuardCollectable::ResetBehaviour() {
    if (GetTransform().ChildCount() > 0) GetTransform().GetChild(0).SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    if (lookAt) lookAt->SetEnabled(false);
    CollectableBase::ResetBehaviour();
    PlayIdle();
    OpenHandGun(false);
    ShowNormalLook(rend, normalTexture, afterTriggerObjects);
    if (loveParticle) loveParticle->SetActive(false);
}

void GuardCollectable::OnCollected(CharacterStat stat) {
    if (stat == CharacterStat::bad) {
        // Colliders stay on and the guard is not collected: it hits the thief again
        // on every later contact.
        PlayGunAnim();
    } else {
        if (col) col->SetEnabled(false);
        if (animator) {
            animator->SetTrigger(idle2);
            animator->Play(idle2, 0, 0.0f);
        }
        ShowCharmedLook(*this, rend, loveTexture, afterTriggerObjects, loveParticle);
    }
    SetOutlineActive(false);
    if (VibrationsManager::Instance) VibrationsManager::Instance->PlayHeavy();
}

void GuardCollectable::ChangeFace(const ShopCharacterItemDataDetail& dataDetail) {
    SetFaceSprite(dataDetail.beautyPP);
}

void GuardCollectable::PlayGunAnim() {
    OpenHandGun(true);
    if (!animator) return;
    // PlayIdle sets this trigger as well as playing the state, so it may still be pending; cleared
    // first, it cannot compete with the hit trigger.
    animator->ResetTrigger(idle1);
    animator->SetTrigger(onHitAnim);
}

void GuardCollectable::PlayMinigame() {
    if (animator) animator->Play("charm", 0, 0.0f);
    if (loveParticle) loveParticle->SetActive(true);
}

void GuardCollectable::PlayIdle() {
    if (!animator) return;
    animator->Play(idle1, 0, 0.0f);
    animator->SetTrigger(idle1);
}

void GuardCollectable::PlayIdle22() {
    if (animator) animator->SetTrigger(idle1);
}

void GuardCollectable::OpenHandGun(bool open) {
    if (idleGun) idleGun->SetActive(!open);
    if (hitGun) hitGun->SetActive(open);
}

void GuardCollectable::SetOutlineActive(bool active) {
    if (!m_outlineSought) {
        // Marked before the search, so a guard that has no RotateSelf part is not searched again
        // at each switch.
        m_outlineSought = true;
        if (auto* outline = Object().GetComponentInChildren<RotateSelf>(true)) m_outline = &outline->Object();
    }
    if (engine::SceneObject* outline = m_outline.Get()) outline->SetActive(active);
}

}  // namespace game
