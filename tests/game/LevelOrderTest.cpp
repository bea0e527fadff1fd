/*
 * Checks how order text becomes a list of level ids, and how a growing raw index maps into that
 * list, looping over its last entries once the end is passed.
 */
#include "game/core/LevelOrder.h"

#include <gtest/gtest.h>

namespace {

using game::LevelOrder;

TEST(LevelOrder, RawIndicesWalkTheOrderThenLoopTheLastTen) {
    const auto order = LevelOrder::Parse(LevelOrder::kBuiltInOrder);
    ASSERT_TRUE(order);
    ASSERT_EQ(order->size(), 25u);
    // raw index -> position in the order, for the built-in order and the default loop of 10.
    std::vector<int> expected;
    for (int raw = 0; raw <= 24; ++raw) expected.push_back(raw);
    // Raw 25 is the first index past the end and goes back to 25 - 10 = 15.
    for (int raw = 25; raw <= 34; ++raw) expected.push_back(raw - 10);
    expected.push_back(15);  // raw 35 starts the loop again
    for (int raw = 0; raw <= 35; ++raw) {
        EXPECT_EQ(LevelOrder::IndexFor(raw, 25, 10), expected[static_cast<std::size_t>(raw)])
            << "raw " << raw;
    }
}

TEST(LevelOrder, ParsingToleratesBlanksButNotTrailingCommas) {
    EXPECT_EQ(LevelOrder::Parse("1, 27,4 ,18"), (std::vector<int>{1, 27, 4, 18}));
    EXPECT_FALSE(LevelOrder::Parse("1,27,"));
    EXPECT_FALSE(LevelOrder::Parse("1;27"));
}

TEST(LevelOrder, ZeroRepeatStaysOutOfRangeForTheCallerToReport) {
    EXPECT_EQ(LevelOrder::IndexFor(30, 25, 0), 30);
    // The loop would start at 25 - 40 = -15, and 5 steps into it give -10; the result is not
    // clamped.
    EXPECT_EQ(LevelOrder::IndexFor(30, 25, 40), -10);
}

}  // namespace
