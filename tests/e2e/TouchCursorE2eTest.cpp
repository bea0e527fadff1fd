/*
 * Plays a scripted touch in an offscreen run that records its frames, then counts dark pixels in
 * chosen frames to tell where the cursor was drawn.
 */
#include "RunnerProcess.h"

#include "engine/graphics/Bitmap.h"

#include <fmt/format.h>
#include <glm/vec2.hpp>

#include <cstdlib>

namespace {

using TouchCursorRecording = e2e::RunnerTest;

// The cursor's dark rim in the box below a point (where the hand hangs from its fingertip), in a frame
// with y down.
int RimPixelsBelow(const engine::Bitmap& frame, glm::ivec2 tip) {
    int rim = 0;
    for (int y = tip.y; y < tip.y + 70; ++y) {
        for (int x = tip.x - 40; x < tip.x + 40; ++x) {
            const glm::u8vec4 p = frame.Pixel(x, y);
            // Dark and nearly grey: (80, 70, 60) counts, while (80, 60, 60) does not, as red and
            // green differ by 20.
            if (p.r < 90 && std::abs(p.r - p.g) < 15 && std::abs(p.g - p.b) < 15) ++rim;
        }
    }
    return rim;
}

TEST_F(TouchCursorRecording, RecordedFramesShowTheCursorWhereTheScriptPressed) {
    WriteFile("touch.txt",
              "frames 3\npress 160 560\nframes 30\nmove 420 600\nframes 30\nrelease\nframes 2\n");
    const auto run = Run("--offscreen " + WriteStraightLevels({1}) + " --script " +
                         (Dir() / "touch.txt").string() + " --record " + (Dir() / "frames").string());
    if (run.exitCode == 1 && run.StderrContains("No window or GL context")) GTEST_SKIP() << "no GL here";
    ASSERT_EQ(run.exitCode, 0) << run.Stderr();
    const auto frame = [this](int n) {
        auto bitmap =
            engine::Bitmap::LoadPng((Dir() / "frames" / fmt::format("frame_{:06d}.png", n)).string());
        // An ASSERT cannot be used in a lambda that returns a value, so the check below stops the
        // test before an empty bitmap is read.
        EXPECT_TRUE(bitmap) << n;
        return bitmap;
    };
    // The script's y runs up from the bottom of the 960-pixel frame: 560 becomes row 400, 600 row
    // 360. The two search boxes do not overlap.
    const glm::ivec2 press{160, 960 - 560}, moved{420, 960 - 600};
    // Counting from 0, frame 2 is the last before the press, 32 the last before the move, and 64
    // the last after the release.
    const auto before = frame(2), held = frame(32), after = frame(64);
    ASSERT_TRUE(before && held && after);
    EXPECT_EQ(RimPixelsBelow(*before, press), 0) << "no cursor before the first touch";
    EXPECT_GT(RimPixelsBelow(*held, press), 100) << "the cursor at the held finger";
    EXPECT_EQ(RimPixelsBelow(*held, moved), 0);
    EXPECT_GT(RimPixelsBelow(*after, moved), 100) << "the cursor followed the finger";
    EXPECT_EQ(RimPixelsBelow(*after, press), 0);
}

}  // namespace
