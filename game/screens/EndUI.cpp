#include "game/screens/EndUI.h"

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
}

void EndUI::OnDestroy() {
    m_levelEnded.Reset();
}

}  // namespace game
