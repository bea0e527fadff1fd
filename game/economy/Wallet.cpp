/*
 * Reads, writes and adds to the stored money, doing the arithmetic in 64 bits before clamping it
 * to the int range.
 */
#include "game/economy/Wallet.h"

#include "engine/storage/Preferences.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

int Wallet::Money(const engine::Preferences& prefs) {
    return prefs.GetInt(kKey, 0);
}

// Stores the value as given; Add gets its range from ClampedSum.
void Wallet::SetMoney(engine::Preferences& prefs, int value) {
    prefs.SetInt(kKey, value);
}

int Wallet::ClampedSum(int total, int increment) {
    // A total of 5 with an increment of -8 ends at 0.
    const std::int64_t sum = static_cast<std::int64_t>(total) + increment;
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

int Wallet::ClampedProduct(int amount, int factor) {
    // 2000000000 * 2 becomes 2147483647.
    const std::int64_t product = static_cast<std::int64_t>(amount) * factor;
    return static_cast<int>(std::clamp<std::int64_t>(product, 0, std::numeric_limits<int>::max()));
}

int Wallet::Add(engine::Preferences& prefs, int increment) {
    const int total = ClampedSum(Money(prefs), increment);
    SetMoney(prefs, total);
    return total;
}

}  // namespace game
