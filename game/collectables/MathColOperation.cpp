/*
 * Works out what an arithmetic gate does to a character's money, and which panel and label the
 * gate shows. MathColOperation checks the operands, then returns a gain or a loss as a
 * non-negative amount; it does not change the money itself. Operands that fail the check are
 * logged and give the default effect of kind none.
 */
#include "game/collectables/MathColOperation.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace game {
namespace {

// Run money is a 32-bit count that is never negative: an amount past its range saturates
// instead of wrapping.
int Amount(std::int64_t amount) {
    // Clamped while still 64-bit, before the cast: 4000000000 becomes 2147483647, and a negative
    // amount becomes 0.
    return static_cast<int>(std::clamp<std::int64_t>(amount, 0, std::numeric_limits<int>::max()));
}

MathColEffect Gain(std::int64_t amount) {
    return {MathColEffect::Kind::gain, Amount(amount)};
}

MathColEffect Loss(std::int64_t amount) {
    return {MathColEffect::Kind::loss, Amount(amount)};
}

}  // namespace

MathColEffect MathColOperation(const MathColData& data, int money, engine::Random& random) {
    switch (data.colType) {
        case MathColType::inc:
        case MathColType::dec:
            if (data.val < 0) {
                engine::Log::Error("An {} gate needs a value of at least 0 (got {}); it changes nothing",
                                   data.colType == MathColType::inc ? "addition" : "subtraction", data.val);
                return {};
            }
            return data.colType == MathColType::inc ? Gain(data.val) : Loss(data.val);
        case MathColType::mult:
        case MathColType::div:
            if (data.val < 1) {
                engine::Log::Error("A {} gate needs a value of at least 1 (got {}); it changes nothing",
                                   data.colType == MathColType::mult ? "multiplication" : "division",
                                   data.val);
                return {};
            }
            if (data.colType == MathColType::div) return Loss(money / data.val);
            // The gain is only what is added on top: 100 through an X3 gate gains 200 and ends at
            // 300, and X1 gains 0. Widening both factors first keeps the product from overflowing
            // an int.
            return Gain(static_cast<std::int64_t>(money) * (static_cast<std::int64_t>(data.val) - 1));
        case MathColType::random: {
            if (data.val2 <= data.val) {
                engine::Log::Error("A random gate needs val < val2 (got {} and {}); it changes nothing",
                                   data.val, data.val2);
                return {};
            }
            // The upper bound is never drawn: 5 and 10 give 5 to 9. Equal bounds would leave
            // nothing to draw, hence the check above.
            const int r = random.IntExclusive(data.val, data.val2);
            // The sign of the lower bound, not of the draw, says whether the gate gives or takes.
            return data.val >= 0 ? Gain(r) : Loss(std::abs(static_cast<std::int64_t>(r)));
        }
    }
    // Reached only when colType holds a number outside the enum, since each named case returns.
    engine::Log::Error("Gate operation {} is unknown; it changes nothing", static_cast<int>(data.colType));
    return {};
}

MathColPanel MathColPanelFor(MathColType type) {
    switch (type) {
        case MathColType::dec:
        case MathColType::div:
            return MathColPanel::loss;
        case MathColType::random:
            return MathColPanel::random;
        // Takes inc and mult, and also any value outside the enum, which MathColLabel leaves
        // without a label.
        default:
            return MathColPanel::gain;
    }
}

std::string MathColLabel(const MathColData& data) {
    const std::string value = std::to_string(data.val);
    switch (data.colType) {
        case MathColType::inc:
            return "+" + value;
        case MathColType::dec:
            return "-" + value;
        case MathColType::mult:
            return "X" + value;
        case MathColType::div:
            return "/" + value;
        case MathColType::random:
            return "?";
    }
    return "";
}

}  // namespace game
