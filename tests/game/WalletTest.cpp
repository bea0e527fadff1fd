#include "game/economy/Wallet.h"

#include "GameTestScene.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using game::Wallet;
constexpr int kMax = std::numeric_limits<int>::max();

TEST(Wallet, SumsClampAtZeroAndAtTheIntMaximumWithoutWrapping) {
    struct Case {
        int total;
        int increment;
        int expected;
    };
    const Case cases[] = {
        {300, -500, 0},          // a spend larger than the total leaves nothing
        {kMax, 1, kMax},         // a gain past the maximum leaves the maximum
        {kMax - 5, kMax, kMax},  // the sum itself would wrap in 32 bits
        {0, std::numeric_limits<int>::min(), 0},
        {120, 30, 150},
        {150, -150, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Wallet::ClampedSum(c.total, c.increment), c.expected) << c.total << " + " << c.increment;
    }
}

TEST(Wallet, AddStoresTheNewTotalUnderMoney) {
    gametest::GameTestScene t;
    t.Prefs().SetInt("Money", 40);
    EXPECT_EQ(Wallet::Add(t.Prefs(), 25), 65);
    EXPECT_EQ(t.Prefs().GetInt("Money"), 65);
    EXPECT_EQ(Wallet::Add(t.Prefs(), -100), 0);
    EXPECT_EQ(Wallet::Money(t.Prefs()), 0);
}

}  // namespace
