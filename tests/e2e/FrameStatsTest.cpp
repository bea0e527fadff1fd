/*
 * Runs the built-in player for a fixed number of frames, headless and offscreen, and checks the
 * statistics written for them. Each line of the file is parsed and matched against its frame
 * number, and the summary on stderr has to fit the same run. Render and present times must be
 * there when the mode draws and must be absent when it does not.
 */
#include "e2e/RunnerProcess.h"

#include <fstream>

namespace e2e {
namespace {

struct StatsRun {
    const char* name;
    const char* mode;  // --headless or --offscreen
    bool rendering;
};

void PrintTo(const StatsRun& run, std::ostream* out) {
    *out << run.name;
}

class FrameStatsRun : public RunnerTest, public testing::WithParamInterface<StatsRun> {};

// The built-in player runs 45 frames; every frame is one line with the times the run has.
TEST_P(FrameStatsRun, WritesALineEveryFrameAndPrintsTheSpread) {
    const StatsRun& param = GetParam();
    const auto stats = Dir() / "frames.jsonl";
    // At 60 frames a second 0.75 s is 45 frames.
    const RunResult run = Run(std::string(param.mode) + " --autoplay --max-seconds 0.75 --dump-state " +
                              DumpFile().string() + " --frame-stats " + stats.string());
    if (param.rendering && run.exitCode == 1 && run.StderrContains("No window or GL context"))
        GTEST_SKIP() << "no GL here";
    ASSERT_EQ(run.exitCode, 0) << run.Stderr();
    const int frames = ReadJson(DumpFile())["frame"];
    ASSERT_EQ(frames, 45);

    std::ifstream in(stats);
    int count = 0;
    for (std::string text; std::getline(in, text);) {
        ++count;
        // With false as the last argument a broken line gives a discarded value instead of an
        // exception, so the next check fails and prints the text.
        const auto line = nlohmann::json::parse(text, nullptr, false);
        ASSERT_TRUE(line.is_object()) << text;
        // The counter is raised before this check, so frames are numbered from 1.
        EXPECT_EQ(line["frame"], count) << "one line a frame, in order";
        EXPECT_GT(line["simulation_ms"].get<double>(), 0.0) << text;
        EXPECT_EQ(line.contains("render_ms"), param.rendering) << text;
        EXPECT_EQ(line.contains("present_ms"), param.rendering) << text;
        if (param.rendering) {
            EXPECT_GT(line["render_ms"].get<double>(), 0.0) << text;
        }
    }
    // Matching the dump's frame count shows that no line was lost at the end of the file.
    EXPECT_EQ(count, frames);
    EXPECT_TRUE(run.StderrContains("Frame stats over 45 frames, ms: simulation p50 ")) << run.Stderr();
    EXPECT_EQ(run.StderrContains("; render p50 "), param.rendering) << run.Stderr();
    EXPECT_TRUE(run.StderrContains(" ms after start")) << run.Stderr();
}

INSTANTIATE_TEST_SUITE_P(Modes, FrameStatsRun,
                         testing::Values(StatsRun{"headless", "--headless", false},
                                         StatsRun{"offscreen", "--offscreen --screen 270x480", true}));

}  // namespace
}  // namespace e2e
