#include "engine/time/Clock.h"

#include <gtest/gtest.h>

namespace {

// A day of play at common frame rates: game time and fixed steps must keep pace with the frame count.
TEST(Clock, LongRunsKeepExactTime) {
    struct Case {
        float fps;
        std::uint64_t frames;
    };
    for (const Case c : {Case{60.0f, 4'320'000}, Case{30.0f, 2'160'000}, Case{50.0f, 3'600'000}}) {
        engine::Clock clock;
        for (std::uint64_t i = 0; i < c.frames; ++i) {
            for (int due = clock.BeginFrame(1.0f / c.fps); due > 0; --due) {
                clock.BeginFixedStep();
                clock.EndFixedStep();
            }
        }
        const double expected = static_cast<double>(c.frames) / c.fps;
        EXPECT_NEAR(clock.Time(), expected, 0.01) << c.fps;
        EXPECT_NEAR(clock.RealTime(), expected, 0.01) << c.fps;
        EXPECT_NEAR(clock.FixedTime(), expected, 0.03) << c.fps;
    }
}

}  // namespace
