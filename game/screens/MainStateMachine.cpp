/*
 * Switches between the menu machine and the gameplay screen, and reports the visible screen when
 * the application loses focus. A menu change passes through two levels: the menu machine's object
 * becomes the state here, then that machine selects its own screen.
 */
#include "game/screens/MainStateMachine.h"

#include "engine/core/Scene.h"
#include "engine/services/Services.h"
#include "game/flow/LevelManager.h"
#include "game/screens/EndUI.h"
#include "game/screens/GameplayState.h"
#include "game/screens/MenuStateMachine.h"
#include "game/screens/StartUI.h"

namespace game {

void MainStateMachine::SetMenuState(MenuStates menuState) {
    if (MenuStateMachine) StateMachine::SetState(MenuStateMachine->Object());
    if (MenuStateMachine) MenuStateMachine->SetState(menuState);
}

void MainStateMachine::SetGameplayState() {
    if (GameplayState) StateMachine::SetState(GameplayState->Object());
}

// The start screen is tested first, then the end screen; when neither is active in the hierarchy,
// or neither exists, the answer is "in_game". A result other than Fail counts as complete.
std::string MainStateMachine::GetState() const {
    if (StartUI::Instance && StartUI::Instance->Object().ActiveInHierarchy()) return "tap_to_start";
    const EndUI* end = MenuStateMachine ? MenuStateMachine->EndUI : nullptr;
    if (end && end->Object().ActiveInHierarchy()) {
        return end->Result() == GameResult::Fail ? "level_fail" : "level_complete";
    }
    return "in_game";
}

void MainStateMachine::OnApplicationFocus(bool focused) {
    if (focused) return;
    LevelManager* levels = LevelManager::Instance;
    if (!levels) return;
    // The lookup may yield no level, in which case the event carries a LevelID of -1.
    const auto level = levels->GetLevel(levels->GetCurrentLevelID());
    GetScene().GetServices().Publisher().CustomEvent(
        "game_closed", levels->CurrentLevel(),
        engine::EventParams().Int("LevelID", level ? level->LevelID : -1).String("state", GetState()));
}

}  // namespace game
