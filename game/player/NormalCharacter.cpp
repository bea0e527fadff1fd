/*
 * Supplies the beauty's side of the character events, mostly by passing fixed amounts and names to
 * the base class.
 */
#include "game/player/NormalCharacter.h"

#include "engine/core/SceneObject.h"
#include "game/player/CharacterAnimationController.h"

namespace game {

void NormalCharacter::OnCreate() {
    Character::OnCreate();
    // Fetched after the base setup, as the derived type; it stays null if the object has none.
    animationC = Object().GetComponent<NormalCharAnimationController>();
}

void NormalCharacter::OnGuardTriggered() {
    IncreaseMoney(100);
}

void NormalCharacter::OnBankcaseTriggered(engine::SceneObject& /*bankcase*/) {
    TakeHit("safe", true);
}

void NormalCharacter::OnCivilTriggered(int civilMoney) {
    IncreaseMoney(civilMoney);
}

void NormalCharacter::OnLevelEnded() {
    // A beauty that has already failed plays no ending.
    if (!failed && animationC) animationC->OnLevelEnd();
}

void NormalCharacter::MoveToDefaultX() {
    MoveToFinishX(1.2f);
}

engine::SceneObject* NormalCharacter::CreateCharacterVisual(const ShopCharacterItemDataDetail& item) {
    return InstantiateVisual(item, CharacterType::beauty);
}

}  // namespace game
