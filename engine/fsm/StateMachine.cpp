/*
 * Switches between child objects by activating one and deactivating the others. The SetState
 * overloads turn an index, name or object into a child or null and pass it to Enter. No current
 * state is stored: CurrentIndex reads it back from the children's active flags.
 */
#include "engine/fsm/StateMachine.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

void StateMachine::SetState(int index) {
    Transform& t = GetTransform();
    Enter(index >= 0 && index < t.ChildCount() ? &t.GetChild(index).Object() : nullptr);
}

void StateMachine::SetState(std::string_view childName) {
    Transform* child = GetTransform().Find(childName);
    if (!child) Log::Warning("State machine '{}' has no state '{}'", Object().Name(), childName);
    Enter(child ? &child->Object() : nullptr);
}

// An object that is not a direct child is treated as null, so passing one leaves the current
// state.
void StateMachine::SetState(SceneObject& state) {
    Enter(state.GetTransform().Parent() == &GetTransform() ? &state : nullptr);
}

void StateMachine::ExitAll() {
    Enter(nullptr);
}

void StateMachine::Enter(SceneObject* state) {
    Transform& t = GetTransform();
    // Leave the old state before entering the new one, so exits run before entries.
    for (int i = 0; i < t.ChildCount(); ++i) {
        SceneObject& child = t.GetChild(i).Object();
        if (&child != state) child.SetActive(false);
    }
    if (state) state->SetActive(true);
}

SceneObject* StateMachine::CurrentState() const {
    const int index = CurrentIndex();
    return index < 0 ? nullptr : &GetTransform().GetChild(index).Object();
}

int StateMachine::CurrentIndex() const {
    Transform& t = GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        // The first active child counts if several are switched on elsewhere.
        if (t.GetChild(i).Object().ActiveSelf()) return i;
    }
    return -1;
}

}  // namespace engine
