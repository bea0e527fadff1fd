#pragma once

#include <cstdint>

namespace game {

// The role of a character on the road: the beauty is good, the thief bad.
enum class CharacterStat : std::int32_t { good = 0, bad = 1 };
// Which look a character has.
enum class CharacterType : std::int32_t { thief = 0, beauty = 1 };

// Indices into the player group's characters list.
constexpr int kBeautyIndex = 0;
constexpr int kThiefIndex = 1;

}  // namespace game
