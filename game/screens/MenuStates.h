/*
 * Names the two screens the menu machine can switch between.
 */
#pragma once

#include <cstdint>

namespace game {

enum class MenuStates : std::int32_t { StartUI = 0, EndUI = 1 };

}  // namespace game
