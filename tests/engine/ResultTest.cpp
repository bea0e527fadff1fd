/*
 * Exercises Result through two small helpers, one returning a move-only value and one only success
 * or failure, then through direct construction with string and list errors.
 */
#include "engine/core/Result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Fail;
using engine::Result;

// Zero counts as success here; only negative values fail.
Result<std::unique_ptr<int>> Boxed(int value) {
    if (value < 0) return Fail("negative");
    return std::make_unique<int>(value);
}

// Zero fails too. The empty braces build the success state, as there is no value to carry.
Result<void> Positive(int value) {
    if (value <= 0) return Fail(std::to_string(value) + " is not positive");
    return {};
}

TEST(Result, CarriesAMoveOnlyValueOrTheReason) {
    Result<std::unique_ptr<int>> boxed = Boxed(4);
    ASSERT_TRUE(boxed);
    // A unique_ptr can't be copied, so the Result is cast to an rvalue to let Value() give up
    // ownership.
    std::unique_ptr<int> taken = std::move(boxed).Value();
    EXPECT_EQ(*taken, 4);

    const auto failed = Boxed(-1);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.Error(), "negative");
}

TEST(Result, ValueOrFallsBackOnlyOnFailure) {
    const Result<std::string> read = std::string("text");
    const Result<std::string> missing = Fail("gone");
    EXPECT_EQ(read.ValueOr("fallback"), "text");
    EXPECT_EQ(missing.ValueOr("fallback"), "fallback");
}

TEST(Result, ACheckSucceedsEmptyOrFailsWithTheReason) {
    EXPECT_TRUE(Positive(3));
    const auto check = Positive(-2);
    ASSERT_FALSE(check);
    EXPECT_EQ(check.Error(), "-2 is not positive");
}

TEST(Result, AReaderCanReportEveryProblemAtOnce) {
    // The second template argument replaces the string error with a list.
    const Result<int, std::vector<std::string>> read = Fail(std::vector<std::string>{"a:1: x", "a:2: y"});
    ASSERT_FALSE(read);
    EXPECT_EQ(read.Error().size(), 2u);
    const Result<int, std::vector<std::string>> good = 7;
    EXPECT_EQ(*good, 7);
}

}  // namespace
