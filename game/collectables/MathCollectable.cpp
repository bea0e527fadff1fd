/*
 * Shows a gate's operation as a coloured panel with a label, and remembers which roles have
 * passed. Enabling resets the gate through the base class and draws the panel slightly later, once
 * the level record is in place. The money change is not made here; OnCollected only records the
 * role and vibrates.
 */
#include "game/collectables/MathCollectable.h"

#include "engine/ui/Text.h"
#include "game/collectables/CollectableLooks.h"
#include "game/collectables/MathColOperation.h"
#include "game/core/CoroutineHelper.h"
#include "game/device/VibrationsManager.h"

#include <algorithm>

namespace game {

void MathCollectable::OnEnable() {
    CollectableBase::OnEnable();
    // The level builder applies the gate's record right after enabling it.
    CoroutineHelper::Delayed(
        *this, [this] { ShowOperation(); }, 0.01f);
}

void MathCollectable::ShowOperation() {
    if (!colData) return;
    switch (MathColPanelFor(colData->colType)) {
        case MathColPanel::gain:
            SetMainTexture(renderer, blueRectSprite);
            break;
        case MathColPanel::loss:
            SetMainTexture(renderer, redRectSprite);
            break;
        case MathColPanel::random:
            SetMainTexture(renderer, randomRectSprite);
            break;
    }
    if (valText) valText->text = MathColLabel(*colData);
}

void MathCollectable::OnCollected(CharacterStat stat) {
    // The colliders stay on so that the other character passes through as well.
    if (std::find(triggeredCharacters.begin(), triggeredCharacters.end(), stat) != triggeredCharacters.end())
        return;
    // Recorded before the vibration check, so a pass counts even without a VibrationsManager. A
    // second touch by the same role returns above and does not vibrate again.
    triggeredCharacters.push_back(stat);
    if (!VibrationsManager::Instance) return;
    VibrationsManager::Instance->PlayActionMaded();
    VibrationsManager::Instance->PlayLight();
}

void MathCollectable::ResetBehaviour() {
    CollectableBase::ResetBehaviour();
    // Without this a gate taken from the pool would still ignore the roles that passed it in its
    // previous use.
    triggeredCharacters.clear();
}

}  // namespace game
