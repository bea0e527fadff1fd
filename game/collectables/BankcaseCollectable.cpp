/*
 * Plays a safe's reaction to being robbed or hit, and puts it back for the next run. OnCreate
 * records the door's pose and gathers the body's renderers, which SetMaterial later switches
 * between the normal and the fadable material. OnCollected either bursts money and opens the door
 * or follows the configured hit response. ResetBehaviour undoes the door, material, outline and
 * physics changes.
 */
#include "game/collectables/BankcaseCollectable.h"

#include "engine/core/SceneObject.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/TransformTweens.h"
#include "game/collectables/HopAndBurst.h"
#include "game/collectables/KnockAway.h"
#include "game/device/VibrationsManager.h"
#include "game/economy/ShopItemData.h"

namespace game {
namespace {

constexpr int kBurstCount = 8;
// Opacity that an opened safe fades to, over kOpenedFade seconds.
constexpr float kOpenedAlpha = 0.5f;
constexpr float kOpenedFade = 0.15f;

}  // namespace

void BankcaseCollectable::OnCreate() {
    // Taken before an opening can turn the door, so ResetBehaviour has the closed pose to return
    // to.
    if (caseDoor) caseDoorRot = caseDoor->LocalEulerAngles();
    fallingMoney.emplace(*this);
    // Replaces whatever the list held before, so the money falls from the safe itself.
    moneyFallPositions = {&GetTransform()};
    // The body's renderers; the portrait and the outline keep their own materials.
    for (engine::MeshRenderer* r : Object().GetComponentsInChildren<engine::MeshRenderer>(true)) {
        auto under = [r](const engine::SceneObject* o) {
            return o && r->GetTransform().IsChildOf(o->GetTransform());
        };
        // The helper is false for a null object, so a safe without a portrait or outline simply
        // excludes nothing for it.
        if (!under(face) && !under(rotatingOutline)) rnds.push_back(r);
    }
    rb = GetComponent<engine::RigidBody>();
}

void BankcaseCollectable::OnEnable() {
    CollectableBase::OnEnable();
    ChangeFaceToActiveItemSoon();
}

void BankcaseCollectable::ResetBehaviour() {
    CollectableBase::ResetBehaviour();
    if (rb) Settle(*rb, col);
    if (caseDoor) caseDoor->SetLocalEulerAngles(caseDoorRot);
    if (fallingMoney) fallingMoney->Reset();
    // Takes off the fadable material, which may have been left half transparent by an opening or a
    // knock.
    SetMaterial(normalMaterial);
    if (rotatingOutline) rotatingOutline->SetActive(true);
}

void BankcaseCollectable::OnCollected(CharacterStat stat) {
    // The colliders stay on; being collected is what keeps the characters away.
    collected = true;
    engine::Transform& t = GetTransform();
    if (stat == CharacterStat::bad) {
        // The door and the see-through look are set in the callback handed to the burst, not at
        // once.
        HopAndBurst burst{glm::vec3(0.25f, 0.0f, 0.25f), shakeScaleAnimDuration, 0.2f, kBurstCount, [this] {
                              if (caseDoor) {
                                  // Relative to the door's present angle: from 0 it ends at 120
                                  // degrees about y.
                                  engine::LocalRotate(*caseDoor,
                                                      caseDoor->LocalEulerAngles() + glm::vec3(0, 120, 0),
                                                      0.15f, engine::RotateMode::Beyond360);
                              }
                              // The thief runs on through the safe he has opened: it turns see-through,
                              // as an opened prize case does.
                              SetMaterial(fadeMaterial);
                              // Fades the shared material itself, which shows because SetMaterial
                              // has just put it on the renderers.
                              if (fadeMaterial) FadeMaterial(*this, fadeMaterial, kOpenedAlpha, kOpenedFade);
                          }};
        burst.sources = moneyFallPositions;
        burst.Play(*this, *fallingMoney);
    } else {
        switch (HitResponseFor(*this)) {
            case HitResponse::knockAway:
                if (rotatingOutline) rotatingOutline->SetActive(false);
                if (rb) Launch(*rb, col);
                SetMaterial(fadeMaterial);
                if (fadeMaterial) FadeMaterial(*this, fadeMaterial, 0.5f, 0.5f);
                break;
            case HitResponse::close:
                Object().SetActive(false);
                break;
            // Nothing extra happens, but the safe was marked collected above, so it still counts
            // as used.
            case HitResponse::stay:
                break;
        }
        engine::PunchScale(t, glm::vec3(0.25f, 0.0f, 0.25f), shakeScaleAnimDuration, 10, 1.0f);
    }
    if (VibrationsManager::Instance) VibrationsManager::Instance->PlayHeavy();
}

void BankcaseCollectable::ChangeFace(const ShopCharacterItemDataDetail& dataDetail) {
    SetFaceSprite(dataDetail.upgradeButtonThief);
}

void BankcaseCollectable::SetMaterial(const std::shared_ptr<engine::Material>& material) {
    // A missing material leaves the current one in place. Otherwise the body's renderers all share
    // one instance, so a single fade changes them together.
    if (!material) return;
    for (engine::MeshRenderer* r : rnds) r->material = material;
}

}  // namespace game
