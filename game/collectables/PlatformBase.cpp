/*
 * Subscribes to the level-created event on enabling, provided a game manager exists by then.
 */
#include "game/collectables/PlatformBase.h"

#include "game/flow/GameManager.h"

namespace game {

void PlatformBase::OnEnable() {
    if (GameManager::Instance)
        m_levelCreated = GameManager::Instance->OnLevelCreated.Add([this] { OnLevelCreated(); });
}

}  // namespace game
