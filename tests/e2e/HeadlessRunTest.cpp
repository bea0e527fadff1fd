/*
 * Pins down what a headless run promises to scripts: which keys the dump has, how simulated
 * seconds turn into frames, and what ends a run. Since time advances by a fixed step per frame,
 * the tests can ask for exact frame counts. The rate is 60 a second unless --fps changes it.
 */
#include "e2e/RunnerProcess.h"

#include "engine/storage/Preferences.h"

#include <set>

namespace e2e {
namespace {

using HeadlessRun = RunnerTest;

TEST_F(HeadlessRun, DumpAfterOneSecondHoldsEveryKeyTheTimeAndTheLog) {
    const RunResult run = RunScript("# one second, then the dump\nwait 1\n");
    ASSERT_EQ(run.exitCode, 0) << run.Stderr();
    const nlohmann::json dump = ReadJson(DumpFile());
    ASSERT_TRUE(dump.is_object());

    std::set<std::string> keys;
    for (const auto& [key, value] : dump.items()) keys.insert(key);
    // The sets must be equal, so a key added to the dump has to be added here, and one that
    // disappears fails the test.
    EXPECT_EQ(keys, (std::set<std::string>{"time",       "frame",      "gameState",     "screen",
                                           "timeScale",  "level",      "wallet",        "characters",
                                           "player",     "prefs",      "activeWidgets", "log",
                                           "haptics",    "remote",     "events",        "finishLineReached",
                                           "ads",        "levelEnd",   "upgrades",      "quality",
                                           "minigame",   "shop",       "civilians",     "editor",
                                           "levelFault", "process",    "pools",         "realTime",
                                           "endScreen",  "leaderboard"}));

    EXPECT_EQ(dump["frame"], 60);
    EXPECT_EQ(
        dump["ads"],
        (nlohmann::json{{"showing", nullptr}, {"interstitials", 0}, {"rewarded", 0}, {"banner", true}}));
    // The time is a sum of sixty steps and may miss 1.0 by a rounding error, while the frame count
    // is exact.
    EXPECT_NEAR(dump["time"].get<double>(), 1.0, 1e-4);
    EXPECT_EQ(dump["timeScale"], 1.0);
    for (const char* key : {"rawIndex", "number", "id"}) EXPECT_TRUE(dump["level"][key].is_number()) << key;
    for (const char* key : {"position", "distanceTravelled", "isMoving", "isPath"}) {
        EXPECT_TRUE(dump["player"].contains(key)) << key;
    }
    EXPECT_EQ(dump["player"]["position"].size(), 3u);
    EXPECT_TRUE(dump["characters"].is_array());
    EXPECT_TRUE(dump["prefs"].is_object());
    EXPECT_TRUE(dump["activeWidgets"].is_array());
    // No station entered yet.
    EXPECT_EQ(
        dump["minigame"],
        (nlohmann::json{{"kind", nullptr}, {"state", nullptr}, {"progress", 0.0}, {"timeLeft", nullptr}}));

    const std::vector<std::string> log = dump["log"];
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
        return line.find("Script line 2: wait 1") != std::string::npos;
    }));
}

TEST_F(HeadlessRun, DumpListsTheStoredPreferencesOfTheDataFolder) {
    {
        // The inner scope ends this object before the executable opens the same folder.
        engine::Preferences prefs(Dir() / "data");
        prefs.SetInt("Level", 4);
        // A float holds 58.5 exactly, so it equals the parsed number below. A value like 58.6
        // would not.
        prefs.SetFloat("AVG_FPS", 58.5f);
        prefs.SetString("LbPlayerName", "Rival");
    }
    const RunResult run = RunScript("frames 1\n");
    ASSERT_EQ(run.exitCode, 0) << run.Stderr();
    // The whole object is compared, so a run of one frame must not store any preference of its
    // own.
    EXPECT_EQ(ReadJson(DumpFile())["prefs"],
              nlohmann::json::parse(R"({"Level": 4, "AVG_FPS": 58.5, "LbPlayerName": "Rival"})"));
}

TEST_F(HeadlessRun, FrameRateSetsHowManyFramesASecondIs) {
    const RunResult run = RunScript("wait 2\n", "--fps 30");
    ASSERT_EQ(run.exitCode, 0) << run.Stderr();
    const nlohmann::json dump = ReadJson(DumpFile());
    // Two seconds at 30 frames each give 60, the same count as one second at the default rate. The
    // time tells the two apart.
    EXPECT_EQ(dump["frame"], 60);
    EXPECT_NEAR(dump["time"].get<double>(), 2.0, 1e-4);
}

TEST_F(HeadlessRun, FramesAdvanceExactlyAndDumpWritesMidScript) {
    const std::filesystem::path middle = Dir() / "middle.json";
    const RunResult run = RunScript("frames 7\ndump " + middle.string() + "\nframes 5\n");
    ASSERT_EQ(run.exitCode, 0) << run.Stderr();
    EXPECT_EQ(ReadJson(middle)["frame"], 7);
    // The dump command itself takes no frame: 7 + 5 = 12.
    EXPECT_EQ(ReadJson(DumpFile())["frame"], 12);
}

TEST_F(HeadlessRun, UntilThatHoldsLetsTheScriptGoOn) {
    // The 5 at the end is the time limit in seconds. The condition first holds at frame 30, and
    // two more frames make 32.
    const RunResult run = RunScript("until frame >= 30 && gameState == Start 5\nframes 2\n");
    ASSERT_EQ(run.exitCode, 0) << run.Stderr();
    EXPECT_EQ(ReadJson(DumpFile())["frame"], 32);
}

TEST_F(HeadlessRun, MaxSecondsStopsARunWithoutScript) {
    // There is no script whose end could stop the run, so the limit has to: 0.5 s at 60 frames a
    // second is 30 frames.
    const RunResult run = Run("--headless --max-seconds 0.5 --dump-state '" + DumpFile().string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.Stderr();
    EXPECT_EQ(ReadJson(DumpFile())["frame"], 30);
}

TEST_F(HeadlessRun, MaxSecondsCutsALongerScriptShort) {
    const RunResult run = RunScript("wait 10\n", "--max-seconds 0.25");
    // Reaching the limit counts as success, unlike an until that times out. The run stops after
    // 0.25 * 60 = 15 frames.
    ASSERT_EQ(run.exitCode, 0) << run.Stderr();
    EXPECT_EQ(ReadJson(DumpFile())["frame"], 15);
}

}  // namespace
}  // namespace e2e
