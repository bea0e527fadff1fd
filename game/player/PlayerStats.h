#pragma once

#include "engine/core/Component.h"

namespace game {

class PlayerController;

// A health and pick-up counter that ends the group's run when health runs out.
class PlayerStats : public engine::Component {
  public:
    int Health = 1;

    void Initialize(PlayerController& controller) { playerController = &controller; }
    void ResetBehaviour();
    int CurrentHealth() const { return mCurrentHealth; }
    void SetCurrentHealth(int health);
    int Collected() const { return m_collected; }
    void OnObstacleHit();
    void OnCollectableCollected();

  private:
    void OnHealthChanged();

    PlayerController* playerController = nullptr;
    int mCurrentHealth = 1;
    int m_collected = 0;
};

}  // namespace game
