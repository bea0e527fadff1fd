/*
 * Keeps health and a pick-up count; each health change goes through SetCurrentHealth, so the check
 * for zero or below cannot be bypassed.
 */
#include "game/player/PlayerStats.h"

#include "engine/core/Log.h"
#include "game/player/PlayerController.h"

namespace game {

// A starting Health of zero or less calls GameOver right here.
void PlayerStats::ResetBehaviour() {
    SetCurrentHealth(Health);
    m_collected = 0;
}

void PlayerStats::SetCurrentHealth(int health) {
    mCurrentHealth = health;
    OnHealthChanged();
}

void PlayerStats::OnHealthChanged() {
    if (mCurrentHealth <= 0 && playerController) playerController->GameOver();
}

void PlayerStats::OnObstacleHit() {
    SetCurrentHealth(mCurrentHealth - 1);
    engine::Log::Info("Obstacle Hit | Remaining Health : {}", mCurrentHealth);
}

void PlayerStats::OnCollectableCollected() {
    ++m_collected;
    engine::Log::Info("Collected count : {}", m_collected);
}

}  // namespace game
