#pragma once

#include <cstdint>

namespace game {

// What a road object is; selects the character's reaction.
enum class CollectableType : std::int32_t {
    guard = 0,
    bankcase = 1,
    civil = 2,
    bag = 3,
    money = 4,
    math = 5,
    staticmoney = 6,
    boxobstacle = 7,
};
constexpr int kCollectableTypeCount = 8;

// The operation of an arithmetic gate.
enum class MathColType : std::int32_t { inc = 0, dec = 1, mult = 2, div = 3, random = 4 };
constexpr int kMathColTypeCount = 5;

}  // namespace game
