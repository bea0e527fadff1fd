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
        int steps = 0;
        for (std::uint64_t i = 0; i < c.frames; ++i) {
            steps += clock.BeginFrame(1.0f / c.fps);
        }
        const double expected = static_cast<double>(c.frames) / c.fps;
        EXPECT_NEAR(clock.Time(), expected, 0.01) << c.fps;
        EXPECT_NEAR(clock.RealTime(), expected, 0.01) << c.fps;
        EXPECT_NEAR(steps, expected / engine::Clock::kFixedStep, 1.0) << c.fps;
        clock.BeginFixedStep();
        EXPECT_NEAR(clock.FixedTime(), (steps + 1) * static_cast<double>(engine::Clock::kFixedStep), 0.01);
        clock.EndFixedStep();
    }
}

}  // namespace
