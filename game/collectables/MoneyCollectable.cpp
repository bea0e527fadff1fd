#include "game/collectables/MoneyCollectable.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/core/CoroutineHelper.h"
#include "game/device/VibrationsManager.h"
#include "game/economy/MoneyUI.h"

namespace game {
namespace {

constexpr float kGraceSeconds = 2.0f;
constexpr float kIconDelay = 0.25f;

}  // namespace

void MoneyCollectable::OnEnable() {
    // No face and no reset here: a freshly scattered pick-up stays untouchable for a moment.
    CoroutineHelper::Delayed(
        *this,
        [this] {
            if (col) col->SetEnabled(true);
        },
        kGraceSeconds);
}

void MoneyCollectable::OnDisable() {
    if (col) col->SetEnabled(false);
}

void MoneyCollectable::ResetBehaviour() {
    CollectableBase::ResetBehaviour();
    if (col) col->SetEnabled(false);
}

void MoneyCollectable::OnCollected(CharacterStat stat) {
    CollectableBase::OnCollected(stat);
    // The character's IncreaseMoney has already put moneyIncrement in the wallet, so
    // only the icon flies here.
    if (MoneyUI::Instance) MoneyUI::Instance->AnimateMoneyUI(GetTransform().Position(), kIconDelay);
    Object().SetActive(false);
    if (VibrationsManager::Instance) VibrationsManager::Instance->PlayActionMaded();
}

}  // namespace game
