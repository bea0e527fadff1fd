#pragma once

#include "engine/core/Component.h"

#include <string_view>

namespace engine {

class SceneObject;

// A state machine whose states are its object's children: entering a state
// activates that child and deactivates every other.
class StateMachine : public Component {
  public:
    // By child index; an index out of range leaves every state.
    void SetState(int index);
    void SetState(std::string_view childName);
    void SetState(SceneObject& state);
    // Deactivates every state.
    void ExitAll();

    // The active state, or null.
    SceneObject* CurrentState() const;
    int CurrentIndex() const;

  private:
    void Enter(SceneObject* state);
};

}  // namespace engine
