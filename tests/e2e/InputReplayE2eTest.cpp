/*
 * Records the input of one run, replays it in a second run and requires both to end in the same
 * state. Each test leaves input.txt and a state dump in its folder, moves the recorded run's data
 * folder away, then compares its dump with the one Replay returns. Both runs use seed 3, and the
 * comparison has no tolerance, even for times and positions.
 */
#include "RunnerProcess.h"

#include <cstdlib>
#include <fstream>

namespace {

// The shell's `command -v` exits with 0 when it finds the tool; its output is dropped.
bool Have(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// What a replay has to reach exactly: the frame and time, the money, the cubes and where everyone stands.
void ExpectSameRun(const nlohmann::json& recorded, const nlohmann::json& replayed) {
    // Both dumps must hold each of these keys, since operator[] on a const json can't add a
    // missing one.
    for (const char* key : {"frame", "time", "gameState", "screen", "level", "wallet", "characters", "player",
                            "finishLineReached", "events"}) {
        EXPECT_EQ(replayed[key], recorded[key]) << key;
    }
}

class InputReplay : public e2e::RunnerTest {
  protected:
    // The recorded run left its preferences behind; the replay starts from an empty data folder as it did.
    void SetRecordedDataAside() const { std::filesystem::rename(Dir() / "data", Dir() / "data-recorded"); }

    // Needs input.txt from a finished recording and the old data folder out of the way. It dumps
    // to a file of its own, so the recorded dump survives.
    nlohmann::json Replay(const std::string& extra = "") const {
        const auto run = Run("--headless --seed 3 --script " + (Dir() / "input.txt").string() +
                             " --dump-state " + (Dir() / "replayed.json").string() + " " + extra);
        EXPECT_EQ(run.exitCode, 0) << run.Stderr();
        return ReadJson(Dir() / "replayed.json");
    }
};

TEST_F(InputReplay, AnAutoplayedLevelReplaysFromItsRecordingToTheSameDump) {
    const auto script = WriteFile("play.txt", "until finishLineReached == true 120\nframes 20\n");
    const auto run = Run("--headless --autoplay --seed 3 --script " + script.string() + " --record-input " +
                         (Dir() / "input.txt").string() + " --dump-state " + DumpFile().string());
    ASSERT_EQ(run.exitCode, 0) << run.Stderr();
    const nlohmann::json recorded = ReadJson(DumpFile());
    // Guards against a hollow match between two runs in which nothing happened.
    ASSERT_TRUE(recorded["finishLineReached"]);
    ASSERT_GT(recorded["wallet"].get<int>(), 0);
    SetRecordedDataAside();

    ExpectSameRun(recorded, Replay());
}

TEST_F(InputReplay, AWindowedRunReplaysHeadlessWithItsMeasuredFrameTimes) {
    if (!Have("xvfb-run")) GTEST_SKIP() << "xvfb-run is needed for a real window";
    const char* exe = std::getenv("COUPLE_RUNNER_EXE");
    ASSERT_NE(exe, nullptr);
    // Started directly instead of through Run because xvfb-run has to wrap the executable; -a
    // picks a free display number.
    const std::string command = "xvfb-run -a -s '-screen 0 720x1280x24' " + std::string(exe) +
                                " --data-dir " + (Dir() / "data").string() +
                                " --autoplay --seed 3 --max-seconds 5 --record-input " +
                                (Dir() / "input.txt").string() + " --dump-state " + DumpFile().string() +
                                " >" + (Dir() / "xvfb.txt").string() + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << std::ifstream(Dir() / "xvfb.txt").rdbuf();
    const nlohmann::json recorded = ReadJson(DumpFile());
    ASSERT_EQ(recorded["gameState"], "Ingame");
    std::ifstream input(Dir() / "input.txt");
    const std::string text{std::istreambuf_iterator<char>(input), {}};
    // The leading newline makes this match a line that starts with "step", not the word inside
    // another line.
    EXPECT_NE(text.find("\nstep "), std::string::npos) << "a window measures its frames";
    SetRecordedDataAside();

    ExpectSameRun(recorded, Replay());
}

}  // namespace
