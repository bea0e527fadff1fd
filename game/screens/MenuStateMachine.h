#pragma once

#include "engine/fsm/StateMachine.h"
#include "game/screens/MenuStates.h"

namespace engine {
class SceneObject;
}

namespace game {

class EndUI;

// The menu machine, a state of the main machine: the start screen or the end screen.
class MenuStateMachine : public engine::StateMachine {
  public:
    engine::SceneObject* StartUI = nullptr;
    game::EndUI* EndUI = nullptr;

    void SetState(MenuStates menuState);
    void SetStartUI();
    void SetEndUI();

    void OnCreate() override;
};

}  // namespace game
