/*
 * Maps a menu state to the start or end screen and makes that screen's object the active state; a
 * screen that is not set leaves the state as it was.
 */
#include "game/screens/MenuStateMachine.h"

#include "game/screens/EndUI.h"

namespace game {

void MenuStateMachine::OnCreate() {
    if (EndUI) EndUI->Initialize();
}

void MenuStateMachine::SetState(MenuStates menuState) {
    switch (menuState) {
        case MenuStates::EndUI:
            SetEndUI();
            break;
        case MenuStates::StartUI:
            SetStartUI();
            break;
    }
}

void MenuStateMachine::SetStartUI() {
    // StartUI is already a scene object, while EndUI is a component and has to be asked for its
    // object.
    if (StartUI) StateMachine::SetState(*StartUI);
}

void MenuStateMachine::SetEndUI() {
    if (EndUI) StateMachine::SetState(EndUI->Object());
}

}  // namespace game
