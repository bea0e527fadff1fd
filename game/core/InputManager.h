#pragma once

#include "engine/core/Component.h"

#include <cstdint>

namespace game {

enum class KeyState : std::int32_t { None = 0, Down = 1, Pressed = 2, Up = 3 };

// A per-frame summary of the primary pointer's button, with a global switch.
class InputManager : public engine::Component {
  public:
    static KeyState Mouse0KeyState;
    static bool InputEnabled;

    void Update() override;
};

}  // namespace game
