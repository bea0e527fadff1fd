#pragma once

#include "game/player/Character.h"

namespace game {

class NormalCharAnimationController;

// The beauty: charms guards for money, loses money to bankcases.
class NormalCharacter : public Character {
  public:
    NormalCharAnimationController* animationC = nullptr;

    void OnCreate() override;
    void OnGuardTriggered() override;
    void OnBankcaseTriggered(engine::SceneObject& bankcase) override;
    void OnCivilTriggered(int civilMoney) override;
    void OnLevelEnded() override;
    void MoveToDefaultX() override;

  protected:
    engine::SceneObject* CreateCharacterVisual(const ShopCharacterItemDataDetail& item) override;
};

}  // namespace game
