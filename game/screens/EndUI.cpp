#include "game/screens/EndUI.h"

#include "game/economy/ShopCharacterProggression.h"
#include "game/flow/GameManager.h"

namespace game {

bool EndUI::isBusted = false;

void EndUI::Initialize() {
    if (GameManager::Instance) {
        m_levelEnded = GameManager::Instance->OnLevelEnded.Add([this](GameResult r) { result = r; });
    }
}

void EndUI::OnEnable() {
    GameManager::SetState(GameState::Endgame);
    if (result == GameResult::Win && ShopCharacterProggression::instance)
        ShopCharacterProggression::instance->OnLevelWon();
}

void EndUI::OnDestroy() {
    m_levelEnded.Reset();
}

}  // namespace game
