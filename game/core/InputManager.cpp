/*
 * Reduces the scene's pointer to one shared state per frame. Press is tested before hold, so a
 * hold reads Down first and Pressed afterwards.
 */
#include "game/core/InputManager.h"

#include "engine/core/Scene.h"

namespace game {

KeyState InputManager::Mouse0KeyState = KeyState::None;
bool InputManager::InputEnabled = true;

void InputManager::Update() {
    const engine::PointerState& pointer = GetScene().GetInput().Pointer();
    if (!InputEnabled) {
        // Overwritten so that no earlier press lingers while input is off.
        Mouse0KeyState = KeyState::None;
    } else if (pointer.pressedThisFrame) {
        Mouse0KeyState = KeyState::Down;
    } else if (pointer.held) {
        Mouse0KeyState = KeyState::Pressed;
    } else if (pointer.releasedThisFrame) {
        Mouse0KeyState = KeyState::Up;
    } else {
        Mouse0KeyState = KeyState::None;
    }
}

}  // namespace game
