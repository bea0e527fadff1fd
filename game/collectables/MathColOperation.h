#pragma once

#include "game/core/level/LevelData.h"

#include <string>

namespace engine {
class Random;
}

namespace game {

// What one pass through a gate does to one character's run money. A gain goes
// through the character's IncreaseMoney, a loss through its money-loss path.
struct MathColEffect {
    enum class Kind { none, gain, loss };
    Kind kind = Kind::none;
    int amount = 0;

    bool operator==(const MathColEffect&) const = default;
};

// `money` is the character's run money before the gate. Invalid operands (a
// multiplier or divisor below 1, an empty random range) are logged and change nothing.
MathColEffect MathColOperation(const MathColData& data, int money, engine::Random& random);

// Which of the three panels a gate shows.
enum class MathColPanel { gain, loss, random };
MathColPanel MathColPanelFor(MathColType type);

// The gate's label: "+5", "-5", "X2", "/2" or "?".
std::string MathColLabel(const MathColData& data);

}  // namespace game
