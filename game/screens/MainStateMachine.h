#pragma once

#include "engine/fsm/StateMachine.h"
#include "game/screens/MenuStates.h"

#include <string>

namespace game {

class GameplayState;
class MenuStateMachine;

// The top screen machine: the gameplay screen or the menu machine.
class MainStateMachine : public engine::StateMachine {
  public:
    game::GameplayState* GameplayState = nullptr;
    game::MenuStateMachine* MenuStateMachine = nullptr;

    void SetMenuState(MenuStates menuState);
    void SetGameplayState();
    // The analytics name of the visible screen.
    std::string GetState() const;

    void OnApplicationFocus(bool focused) override;
};

}  // namespace game
