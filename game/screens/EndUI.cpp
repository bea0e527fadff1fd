#include "game/screens/EndUI.h"

#include "game/economy/ShopCharacterProggression.h"
#include "game/flow/GameManager.h"

namespace game {

bool EndUI::isBusted = false;
EndUI* EndUI::Instance = nullptr;

void EndUI::Initialize() {
    Instance = this;
    if (GameManager::Instance) {
        m_levelEnded = GameManager::Instance->OnLevelEnded.Add([this](GameResult r) { result = r; });
    }
}

void EndUI::OnEnable() {
    InitializeOnEnable();
}

void EndUI::InitializeOnEnable() {
    GameManager::SetState(GameState::Endgame);
    if (result == GameResult::Win && ShopCharacterProggression::instance)
        ShopCharacterProggression::instance->OnLevelWon();
}

void EndUI::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    m_levelEnded.Reset();
}

}  // namespace game
