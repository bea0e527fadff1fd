/*
 * Subscribes a finish to the level-created event at once, but looks up the player and subscribes
 * to the finish-line event only 0.1 seconds later; OnDisable resets both subscriptions, and each
 * enabling makes them afresh.
 */
#include "game/levelend/Finish.h"

#include "engine/time/Delayed.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/player/PlayerTrigger.h"

namespace game {

void Finish::OnEnable() {
    if (GameManager::Instance) {
        m_levelCreated = GameManager::Instance->OnLevelCreated.Add([this] { OnLevelCreated(); });
    }
    engine::RunDelayed(
        *this,
        [this] {
            player = LevelManager::Instance ? LevelManager::Instance->currentPlayer() : nullptr;
            m_finishLine = PlayerTrigger::OnFinishLineReached().Add([this] { OnFinishLineReached(); });
        },
        0.1f);
}

void Finish::OnDisable() {
    m_levelCreated.Reset();
    m_finishLine.Reset();
}

}  // namespace game
