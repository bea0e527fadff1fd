#pragma once

#include <cstdint>

namespace game {

enum class GameState : std::int32_t { Start = 0, Ingame = 1, Endgame = 2, Shop = 3 };
enum class GameResult : std::int32_t { Win = 0, Fail = 1 };
// The kind of interstitial the ad manager is showing.
enum class ADType : std::int32_t { AfterBoxOpened = 0, AfterContinue = 1, None = 2 };

const char* ToString(GameState state);
const char* ToString(ADType type);

}  // namespace game
