/*
 * Checks app::Percentile on a table of unsorted lists, including the empty list, which gives 0.
 */
#include "app/FrameStats.h"

#include <gtest/gtest.h>

namespace {

struct PercentileCase {
    std::vector<double> values;
    double percent;
    double expected;
};

TEST(FrameStatsPercentile, NearestRankOfUnsortedValues) {
    const std::vector<double> hundred = [] {
        std::vector<double> v;
        for (int i = 100; i >= 1; --i) v.push_back(i);
        return v;
    }();
    // The result is an element of the list, never a blend: p50 of four values is the second, 2.0,
    // and p99.5 of a hundred is the hundredth. A percent above 100 gives the largest value.
    const std::vector<PercentileCase> cases = {
        {{}, 50, 0.0},          {{7}, 99, 7.0},          {{3, 1, 2}, 50, 2.0},
        {{3, 1, 2}, 0, 1.0},    {{3, 1, 2}, 100, 3.0},   {hundred, 99, 99.0},
        {hundred, 99.5, 100.0}, {{1, 2, 3, 4}, 50, 2.0}, {{1, 2, 3, 4}, 150, 4.0},
    };
    for (const PercentileCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.values.size() << " values, p" << c.percent);
        EXPECT_EQ(app::Percentile(c.values, c.percent), c.expected);
    }
}

}  // namespace
