/*
 * Carries the game from the start screen through play to the end screen. A tap raises the
 * level-started event, which the start screen itself listens to in order to set the Ingame state,
 * and then asks the main machine for the gameplay screen. The end screen subscribes to the
 * level-ended event in Initialize, stores the result, and sets the Endgame state when it is
 * enabled. GetState reads that stored result to name the screen for analytics.
 */
#include "engine/core/Scene.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/screens/EndUI.h"
#include "game/screens/GameplayState.h"
#include "game/screens/MainStateMachine.h"
#include "game/screens/MenuStateMachine.h"
#include "game/screens/StartUI.h"

namespace game {

// Activates the menu machine within this one before choosing the screen inside it. Without a menu
// machine nothing changes.
void MainStateMachine::SetMenuState(MenuStates menuState) {
    if (MenuStateMachine) StateMachine::SetState(MenuStateMachine->Object());
    if (MenuStateMachine) MenuStateMachine->SetState(menuState);
}

void MainStateMachine::SetGameplayState() {
    if (GameplayState) StateMachine::SetState(GameplayState->Object());
}

// Start screen before end screen, with "in_game" as the fallback whenever neither is active.
std::string MainStateMachine::GetState() const {
    if (StartUI::Instance && StartUI::Instance->Object().ActiveInHierarchy()) return "tap_to_start";
    const EndUI* end = MenuStateMachine ? MenuStateMachine->EndUI : nullptr;
    if (end && end->Object().ActiveInHierarchy()) {
        return end->result == GameResult::Fail ? "level_fail" : "level_complete";
    }
    return "in_game";
}

void MainStateMachine::OnApplicationFocus(bool focused) {
    // Gaining focus sends nothing; only its loss is reported as "game_closed".
    if (focused) return;
    LevelManager* levels = LevelManager::Instance;
    if (!levels) return;
    const auto level = levels->GetLevel(levels->GetCurrentLevelID());
    GetScene().GetServices().Publisher().CustomEvent(
        "game_closed", levels->CurrentLevel(),
        engine::EventParams().Int("LevelID", level ? level->LevelID : -1).String("state", GetState()));
}

void MenuStateMachine::OnCreate() {
    // Done at creation, so the end screen hears level results before it has ever been shown.
    if (EndUI) EndUI->Initialize();
}

void MenuStateMachine::SetState(MenuStates menuState) {
    switch (menuState) {
        case MenuStates::EndUI: SetEndUI(); break;
        case MenuStates::StartUI: SetStartUI(); break;
    }
}

void MenuStateMachine::SetStartUI() {
    if (StartUI) StateMachine::SetState(*StartUI);
}

void MenuStateMachine::SetEndUI() {
    if (EndUI) StateMachine::SetState(EndUI->Object());
}

StartUI* StartUI::Instance = nullptr;

void StartUI::OnCreate() {
    Instance = this;
    // The manager has to exist by now, as this subscription is made nowhere else.
    if (GameManager::Instance) {
        m_levelStarted = GameManager::Instance->OnLevelStarted.Add([this] { OnLevelStarted(); });
    }
    if (TapToStartButton) m_tap = TapToStartButton->onClick.Add([this] { TapToStart_OnClick(); });
}

void StartUI::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void StartUI::OnEnable() {
    // Runs at every enabling, so each return to the start screen asks for the level again.
    if (LevelManager::Instance) LevelManager::Instance->CreateLevel();
}

// A screen can be disabled through its parent. Clearing its own flag too keeps it from reappearing
// just because the parent is activated again.
void StartUI::OnDisable() { Object().SetActive(false); }

void StartUI::OnLevelStarted() { GameManager::SetState(GameState::Ingame); }

// Raises the event, sends the analytics, then switches the screen. Each step checks its own
// singleton, so a missing one skips that step and not the others.
void StartUI::TapToStart_OnClick() {
    if (GameManager::Instance) GameManager::Instance->OnLevelStarted.Raise();
    if (LevelManager* levels = LevelManager::Instance) {
        const auto level = levels->GetLevel();
        GetScene().GetServices().Publisher().LevelStarted(
            levels->CurrentLevel(), engine::EventParams().Int("LevelID", level ? level->LevelID : -1));
    }
    if (GameManager::Instance && GameManager::Instance->MainStateMachine) {
        GameManager::Instance->MainStateMachine->SetGameplayState();
    }
}

bool EndUI::isBusted = false;

void EndUI::Initialize() {
    isBusted = false;
    if (GameManager::Instance) {
        // Keeps the latest result, which GetState turns into "level_fail" or "level_complete".
        m_levelEnded = GameManager::Instance->OnLevelEnded.Add([this](GameResult r) { result = r; });
    }
}

void EndUI::OnEnable() { GameManager::SetState(GameState::Endgame); }

// The callback captures this object, so the subscription must not outlive it.
void EndUI::OnDestroy() { m_levelEnded.Reset(); }

}  // namespace game
