#pragma once

namespace engine {
class Preferences;
}

namespace game {

// The player's one persistent money total, read and written straight from the
// "Money" preference on every access, kept within 0 and the 32-bit maximum.
struct Wallet {
    static constexpr const char* kKey = "Money";

    static int Money(const engine::Preferences& prefs);
    static void SetMoney(engine::Preferences& prefs, int value);
    // total + increment without wrap-around, within 0 and the 32-bit maximum.
    static int ClampedSum(int total, int increment);
    // amount × factor without wrap-around, within 0 and the 32-bit maximum.
    static int ClampedProduct(int amount, int factor);
    // Changes the stored total; returns the new total.
    static int Add(engine::Preferences& prefs, int increment);
};

}  // namespace game
