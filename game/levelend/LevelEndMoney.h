#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace game {

// `multiplier` × `money`, truncated, as the finishes pay it. Multipliers are decimals
// of at most three places, so the product is taken in thousandths: 1.3 × 300 is 390
// although the float 1.3 is a hair below it. Kept within 0 … the largest int.
inline int MultipliedMoney(float multiplier, int money) {
    const std::int64_t thousandths = std::llround(static_cast<double>(multiplier) * 1000.0);
    const std::int64_t product = static_cast<std::int64_t>(money) * thousandths / 1000;
    return static_cast<int>(std::clamp<std::int64_t>(product, 0, std::numeric_limits<int>::max()));
}

}  // namespace game
