/*
 * Turns raw 64-bit draws into bounded integers by remainder and into floats by scaling the top 53
 * bits, as many as a double holds exactly.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Own arithmetic instead of std distributions, whose output differs between
// standard libraries; a seed must replay the same run everywhere.
int Random::IntExclusive(int min, int max) {
    // An empty range returns without a draw, so it does not advance the sequence.
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

int Random::IntInclusive(int min, int max) {
    if (max < min) std::swap(min, max);
    // Widened to 64 bits because the full int range overflows an int. For 1 to 6 the span is 6,
    // and a draw of 13 gives 2.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1;
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::FloatInclusive(float min, float max) {
    const double unit = static_cast<double>(Next() >> 11) / static_cast<double>((1ULL << 53) - 1);
    return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}

float Random::FloatExclusive(float min, float max) {
    if (max <= min) return min;
    const double unit = static_cast<double>(Next() >> 11) / static_cast<double>(1ULL << 53);
    const auto value = static_cast<float>(min + (static_cast<double>(max) - min) * unit);
    // Rounding to float can land on max, so step back to the float just below.
    return value < max ? value : std::nextafter(max, min);
}

}  // namespace engine
