/*
 * Starts the executable with flags or scripts it must refuse, and checks the exit code and what
 * stderr names. Exit code 2 stands for input that is refused, 3 for an until condition that runs
 * out of time. The flag cases share one parameterized test, while the script cases also look at
 * the dump file to tell whether and how far the run got.
 */
#include "e2e/RunnerProcess.h"

namespace e2e {
namespace {

struct BadFlags {
    const char* arguments;
    const char* named;  // what the one error line must name
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadFlags. A failing case then shows its arguments instead of raw bytes.
void PrintTo(const BadFlags& flags, std::ostream* out) {
    *out << flags.arguments;
}

class BadCommandLine : public RunnerTest, public testing::WithParamInterface<BadFlags> {};

TEST_P(BadCommandLine, ExitsTwoWithOneLineNamingIt) {
    const RunResult run = Run(GetParam().arguments);
    EXPECT_EQ(run.exitCode, 2);
    // Exactly one line is allowed, so a further warning or log line on stderr fails the case as
    // well.
    ASSERT_EQ(run.stderrLines.size(), 1u) << run.Stderr();
    EXPECT_TRUE(run.StderrContains(GetParam().named)) << run.Stderr();
}

// The --screen cases cover a missing separator, a missing number on either side, a zero, a third
// part, too many digits, a minus sign, a capital X and a letter among the digits. The --offscreen
// case is refused because it comes together with --headless.
INSTANTIATE_TEST_SUITE_P(
    Flags, BadCommandLine,
    testing::Values(BadFlags{"--headless --bogus-flag", "--bogus-flag"},
                    BadFlags{"--headless --script /nonexistent/input.txt", "/nonexistent/input.txt"},
                    BadFlags{"--headless --remote-config /nonexistent/remote.json", "--remote-config"},
                    BadFlags{"--headless --levels-dir /nonexistent/levels", "--levels-dir"},
                    BadFlags{"--headless --platform ios", "--platform"},
                    BadFlags{"--headless --fps 0", "--fps"}, BadFlags{"--headless --fps many", "--fps"},
                    BadFlags{"--headless --screen 540", "--screen"},
                    BadFlags{"--headless --screen 540x", "--screen"},
                    BadFlags{"--headless --screen x960", "--screen"},
                    BadFlags{"--headless --screen 0x960", "--screen"},
                    BadFlags{"--headless --screen 540x960x2", "--screen"},
                    BadFlags{"--headless --screen 123456x960", "--screen"},
                    BadFlags{"--headless --screen -540x960", "--screen"},
                    BadFlags{"--headless --screen 540X960", "--screen"},
                    BadFlags{"--headless --screen 5a0x960", "--screen"},
                    BadFlags{"--headless --max-seconds -1", "--max-seconds"},
                    BadFlags{"--headless --autoplay-lose-minigames", "--autoplay"},
                    BadFlags{"--headless --offscreen", "--offscreen"},
                    BadFlags{"--headless --frame-stats /nonexistent/frames.jsonl", "--frame-stats"}));

using ScriptFailure = RunnerTest;

TEST_F(ScriptFailure, BadLineIsReportedBeforeTheRunStarts) {
    const RunResult run = RunScript("wait 1\n\n# comment\ntap 100\nwait 1\n");
    EXPECT_EQ(run.exitCode, 2);
    ASSERT_EQ(run.stderrLines.size(), 1u) << run.Stderr();
    EXPECT_TRUE(run.StderrContains("line 4 'tap 100'")) << run.Stderr();
    // The valid first line must not have run either, so no dump may exist.
    EXPECT_FALSE(std::filesystem::exists(DumpFile()));
}

TEST_F(ScriptFailure, ScreenshotInAHeadlessRunIsRefusedBeforeTheRun) {
    const RunResult run = RunScript("wait 1\nscreenshot start\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.StderrContains("line 2 'screenshot start'")) << run.Stderr();
    EXPECT_FALSE(std::filesystem::exists(DumpFile()));
}

TEST_F(ScriptFailure, UntilThatNeverHoldsExitsThreeNamingTheCondition) {
    const RunResult run = RunScript("wait 0.1\nuntil gameState == Endgame 0.5\nwait 1\n");
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.StderrContains("gameState == Endgame")) << run.Stderr();
    EXPECT_TRUE(run.StderrContains("timed out")) << run.Stderr();
    // The dump shows where the run stood: 0.1 s of waiting and 0.5 s of the condition.
    EXPECT_EQ(ReadJson(DumpFile())["frame"], 36);
}

TEST_F(ScriptFailure, ClickOnAWidgetThatIsNotThereExitsTwo) {
    const RunResult run = RunScript("click PlayButton\n");
    // A missing widget gives the code of refused input, not the 3 of a timeout.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.StderrContains("PlayButton")) << run.Stderr();
}

}  // namespace
}  // namespace e2e
