/*
 * Builds the level whenever the start screen is enabled and, on a tap, announces the start and
 * hands over to gameplay. The tap does not set the game state directly: it raises the
 * level-started event, and this screen's own listener sets Ingame, so a start raised elsewhere has
 * the same effect.
 */
#include "game/screens/StartUI.h"

#include "engine/core/Scene.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/screens/MainStateMachine.h"

namespace game {

StartUI* StartUI::Instance = nullptr;

void StartUI::OnCreate() {
    Instance = this;
    // Needs the manager to be there already; otherwise OnLevelStarted is never hooked up to the
    // event.
    if (GameManager::Instance) {
        m_levelStarted = GameManager::Instance->OnLevelStarted.Add([this] { OnLevelStarted(); });
    }
    if (TapToStartButton) m_tap = TapToStartButton->onClick.Add([this] { TapToStart_OnClick(); });
}

void StartUI::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void StartUI::OnEnable() {
    if (LevelManager::Instance) LevelManager::Instance->CreateLevel();
}

void StartUI::OnDisable() {
    // Clears the screen's own active flag even when a parent was what disabled it, so activating
    // the parent does not show it again.
    Object().SetActive(false);
}

void StartUI::OnLevelStarted() {
    GameManager::SetState(GameState::Ingame);
}

void StartUI::TapToStart_OnClick() {
    if (GameManager::Instance) GameManager::Instance->OnLevelStarted.Raise();
    if (LevelManager* levels = LevelManager::Instance) {
        const auto level = levels->GetLevel();
        // Sent while this screen is still the current one; LevelID is -1 when no level is found.
        GetScene().GetServices().Publisher().LevelStarted(
            levels->CurrentLevel(), engine::EventParams().Int("LevelID", level ? level->LevelID : -1));
    }
    if (GameManager::Instance && GameManager::Instance->MainStateMachine) {
        GameManager::Instance->MainStateMachine->SetGameplayState();
    }
}

}  // namespace game
