#pragma once

#include <string_view>
#include <vector>

namespace game {

// One step of the ladder finish: the money it takes to step onto it and what it multiplies.
struct LadderCubeData {
    int money = 0;
    float multiplier = 1.0f;

    LadderCubeData() = default;
    LadderCubeData(int money, float multiplier) : money(money), multiplier(multiplier) {}
    bool operator==(const LadderCubeData&) const = default;
};

inline constexpr const char* kDefaultLadderValues =
    "1.1-100, 1.2-200, 1.3-300, 1.4-400, 1.5-500, 1.75-600, 2-700, 2.25-800, 2.5-900, 3-1000";

// "multiplier-threshold" items joined by ","; blanks anywhere are ignored and the
// decimal point is "." whatever the machine's locale. Empty when any item is bad.
std::vector<LadderCubeData> ParseLadderValues(std::string_view text);
// The remote text, or the built-in ladder (with one log line) when it gives no ladder.
std::vector<LadderCubeData> LadderValuesOrDefault(std::string_view text);

}  // namespace game
