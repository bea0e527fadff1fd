/*
 * Checks the product of a level-end multiplier and an amount of money, and the parser that turns
 * ladder text such as "1.5-100" into pairs of multiplier and value. Bad text gives an empty list
 * from the parser; the fallback function then logs one report and returns the built-in list.
 */
#include "engine/core/Log.h"
#include "game/levelend/LadderCubeData.h"
#include "game/levelend/LevelEndMoney.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>

namespace {

using game::LadderCubeData;

TEST(LevelEndMoney, ProductsAreExactDecimalsClampedToTheIntRange) {
    struct Case {
        float multiplier;
        int money;
        int expected;
    };
    constexpr int kMax = std::numeric_limits<int>::max();
    // Fractions are cut, so 2.25 x 3 = 6.75 gives 6. Yet 1.3f lies just below 1.3, and cutting its
    // raw product with 300 would give 389 instead of 390.
    for (const Case& c :
         {Case{1.3f, 300, 390}, Case{1.1f, 100, 110}, Case{15.8f, 1000, 15800}, Case{2.25f, 3, 6},
          Case{3.0f, 1000000000, kMax}, Case{1.75f, kMax, kMax}, Case{1.5f, 0, 0}}) {
        EXPECT_EQ(game::MultipliedMoney(c.multiplier, c.money), c.expected)
            << c.multiplier << " x " << c.money;
    }
}

TEST(LadderValues, ParseWithAPointWhateverTheLocaleAndFallBackOnBadText) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the text behind the returned pointer.
    const std::string saved = previous ? previous : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // a comma locale where one exists
    EXPECT_EQ(game::ParseLadderValues(" 1.5 - 100 ,2-250"),
              (std::vector<LadderCubeData>{{100, 1.5f}, {250, 2.0f}}));
    std::setlocale(LC_NUMERIC, saved.c_str());

    const auto builtIn = game::ParseLadderValues(game::kDefaultLadderValues);
    ASSERT_EQ(builtIn.size(), 10u);
    EXPECT_EQ(builtIn.front(), (LadderCubeData{100, 1.1f}));
    EXPECT_EQ(builtIn.back(), (LadderCubeData{1000, 3.0f}));
    for (const char* bad : {"", "1.5", "1.5-100,", "x-100", "1.5-1e3", "1,5-100"}) {
        SCOPED_TRACE(bad);
        EXPECT_TRUE(game::ParseLadderValues(bad).empty());
        engine::LogCapture log;
        EXPECT_EQ(game::LadderValuesOrDefault(bad), builtIn);
        EXPECT_EQ(log.Count("level_end_ladder_values"), 1u);
    }
}

}  // namespace
