/*
 * Lets a tower cube react to the money pile: it fades to its own colour, shifts along z, vibrates
 * the device and reports itself to its LevelEnd. Set supplies the colour and the owner, and
 * checkEnabled must be true before a touch counts. Disabling the cube disarms it and turns its
 * collider back on.
 */
#include "game/levelend/FinishCube.h"

#include "engine/core/Scene.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/time/Delayed.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/Text.h"
#include "game/device/VibrationsManager.h"
#include "game/levelend/LevelEnd.h"

#include <fmt/format.h>

namespace game {

void FinishCube::OnCreate() {
    if (!rnd) rnd = Object().GetComponentInChildren<engine::MeshRenderer>(true);
    if (!col) col = Object().GetComponentInChildren<engine::Collider>(true);
    if (indicator) indX = indicator->GetTransform().Position().x;
}

void FinishCube::OnDisable() {
    checkEnabled = false;
    if (col) col->SetEnabled(true);
}

void FinishCube::Set(float x, glm::vec4 c, LevelEnd* owner, int cubeIndex) {
    if (xText) xText->text = fmt::format("x{:g}", x);
    // Only kept for later: the cube shows defColor until the money touches it.
    color = c;
    if (rnd) rnd->tint = defColor;
    le = owner;
    multplier = x;
    index = cubeIndex;
}

void FinishCube::OnTriggerEnter(engine::Collider& other) {
    if (!checkEnabled || !other.Object().CompareTag(kMoneyTag)) return;
    if (rnd) {
        auto& tint = engine::TweenValue<glm::vec4>(
            GetScene().Tweens(), [this] { return rnd->tint; }, [this](const glm::vec4& c) { rnd->tint = c; },
            color, 0.5f);
        tint.SetTarget(this, Token());
    }
    engine::MoveZ(GetTransform(), GetTransform().Position().z - 1.0f, 0.5f);
    // One touch is enough; OnDisable turns the collider on again.
    if (col) col->SetEnabled(false);
    // Every cube touched overwrites this, so it ends up naming the last one.
    if (le) le->lastOne = this;
    if (VibrationsManager::Instance) {
        VibrationsManager::Instance->PlayActionMaded();
        engine::RunDelayed(
            *this,
            [] {
                if (VibrationsManager::Instance) VibrationsManager::Instance->PlayLight();
            },
            0.1f);
    }
}

void FinishCube::OpenIndicator() {
    if (!indicator) return;
    indicator->SetActive(true);
    engine::Transform& marker = indicator->GetTransform();
    // Starting from the cached x keeps repeated openings from drifting.
    marker.SetPosition({indX, marker.Position().y, marker.Position().z});
    engine::MoveX(marker, indX - 0.1f, 0.35f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void FinishCube::CloseIndicator() {
    if (!indicator) return;
    // The swing loops without end, so it has to be killed here.
    GetScene().Tweens().KillTarget(&indicator->GetTransform());
    indicator->SetActive(false);
}

}  // namespace game
