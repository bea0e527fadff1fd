#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one source of randomness: seeded once, every draw goes through it so a
// seeded run repeats exactly. The ends of every range are named at the call.
class Random {
  public:
    explicit Random(std::uint64_t seed = 1) : m_engine(seed) {}

    void Reseed(std::uint64_t seed) { m_engine.seed(seed); }

    // [min, max); returns min when the range is empty.
    int IntExclusive(int min, int max);
    // [min, max]; the ends may come in either order.
    int IntInclusive(int min, int max);
    // [min, max]
    float FloatInclusive(float min, float max);
    // [min, max)
    float FloatExclusive(float min, float max);
    // [0, 1]
    float Value() { return FloatInclusive(0.0f, 1.0f); }
    bool Chance(float probability) { return FloatExclusive(0.0f, 1.0f) < probability; }

  private:
    std::uint64_t Next() { return m_engine(); }
    std::mt19937_64 m_engine;
};

}  // namespace engine
