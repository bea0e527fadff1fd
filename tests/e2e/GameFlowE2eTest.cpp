/*
 * Drives the game from the start screen into a level and through focus loss, a remote level order
 * and a restart. Each test plays a script on small levels written for it, then compares the state
 * dump and the logged events with what the script did.
 */
#include "RunnerProcess.h"

namespace {

// The game through the executable, on levels written by the test.
class GameFlowE2e : public e2e::RunnerTest {
  protected:
    // The call returns the flags that point the executable at the levels, and Play puts them in
    // front of its extra ones. Level 27 is there for the remote order test.
    GameFlowE2e() : m_levels(WriteStraightLevels({1, 2, 27})) {}
    e2e::RunResult Play(const std::string& script, const std::string& extra = "") {
        return RunScript(script, m_levels + " " + extra);
    }

  private:
    std::string m_levels;
};

TEST_F(GameFlowE2e, StartScreenThenTapStartsLevelOne) {
    const auto run =
        Play("frames 2\ndump " + (Dir() / "start.json").string() + "\nclick TapToStartButton\nframes 2\n");
    ASSERT_EQ(run.exitCode, 0) << run.Stderr();
    const auto start = ReadJson(Dir() / "start.json");
    EXPECT_EQ(start["gameState"], "Start");
    EXPECT_EQ(start["screen"], "tap_to_start");
    // The raw index counts from 0, the number from 1.
    EXPECT_EQ(start["level"], (nlohmann::json{{"rawIndex", 0}, {"number", 1}, {"id", 1}}));
    EXPECT_TRUE(start["player"]["isPath"]);
    const auto dump = ReadJson(DumpFile());
    EXPECT_EQ(dump["gameState"], "Ingame");
    EXPECT_EQ(dump["screen"], "in_game");
    const auto started = EventsNamed("level_started");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0]["params"], (nlohmann::json{{"LevelID", 1}}));
    EXPECT_EQ(started[0]["level"], 1);
    // The dump's own count must agree with the events that were logged.
    EXPECT_EQ(dump["events"], Events().size());
}

TEST_F(GameFlowE2e, FocusLostDuringARunReportsInGame) {
    const auto run =
        Play("frames 2\nclick TapToStartButton\nframes 2\nfocus lost\nframes 1\nfocus gained\nframes 1\n");
    ASSERT_EQ(run.exitCode, 0) << run.Stderr();
    const auto closed = EventsNamed("game_closed");
    // Gaining the focus again must not add a second event.
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0]["params"], (nlohmann::json{{"LevelID", 1}, {"state", "in_game"}}));
}

TEST_F(GameFlowE2e, RemoteLevelOrderIsFollowed) {
    // The remote order puts 27 first, so a new game opens with that level instead of level 1.
    WriteFile("remote.json", R"({"level_IDs_2.7": "27,2"})");
    const auto run = Play("frames 2\n", "--remote-config " + (Dir() / "remote.json").string());
    ASSERT_EQ(run.exitCode, 0) << run.Stderr();
    EXPECT_EQ(ReadJson(DumpFile())["level"]["id"], 27);
}

TEST_F(GameFlowE2e, RestartPressedTwiceWithinASecondRebuildsOnce) {
    // The second click comes about half a second after the first, inside the one second in which a
    // repeat is ignored. The level is running again afterwards.
    const auto run = Play(
        "frames 2\nclick TapToStartButton\nframes 2\nclick RestartButton\nwait 0.5\nclick "
        "RestartButton\nframes 2\n");
    ASSERT_EQ(run.exitCode, 0) << run.Stderr();
    EXPECT_EQ(EventsNamed("level_restarted").size(), 1u);
    EXPECT_EQ(ReadJson(DumpFile())["gameState"], "Ingame");
}

}  // namespace
