/*
 * Plays a money bag's reaction to a touch and hides the bag afterwards. OnCreate sets up the
 * falling money and saves the scale that OnCollected uses for the hop; ResetBehaviour readies the
 * money for another run.
 */
#include "game/collectables/BagCollectable.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/collectables/HopAndBurst.h"
#include "game/core/CoroutineHelper.h"
#include "game/device/VibrationsManager.h"
#include "game/economy/ShopItemData.h"

namespace game {

void BagCollectable::OnCreate() {
    fallingMoney.emplace(*this);
    baseScale = GetTransform().LocalScale();
}

void BagCollectable::OnEnable() {
    CollectableBase::OnEnable();
    ChangeFaceToActiveItemSoon();
}

void BagCollectable::ResetBehaviour() {
    CollectableBase::ResetBehaviour();
    // The optional is empty until OnCreate has run.
    if (fallingMoney) fallingMoney->Reset();
}

void BagCollectable::OnCollected(CharacterStat stat) {
    CollectableBase::OnCollected(stat);
    if (stat == CharacterStat::bad) {
        HopAndBurst{baseScale / 4.0f, shakeScaleAnimDuration, 0.21f, fallMoneyCount, nullptr}.Play(
            *this, *fallingMoney);
    } else {
        // A fifth of the current scale: at scale 1 the punch is 0.2 on each axis.
        engine::PunchScale(GetTransform(), GetTransform().LocalScale() / 5.0f, shakeScaleAnimDuration, 10,
                           1.0f);
    }
    if (VibrationsManager::Instance) VibrationsManager::Instance->PlayHeavy();
    // Two seconds leave room for the default 0.35 second wobble to finish before the bag
    // disappears.
    CoroutineHelper::Delayed(
        *this, [this] { Object().SetActive(false); }, 2.0f);
}

void BagCollectable::ChangeFace(const ShopCharacterItemDataDetail& dataDetail) {
    SetFaceSprite(dataDetail.upgradeButtonThief);
}

}  // namespace game
