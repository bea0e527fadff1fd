#include "RunnerProcess.h"

namespace {

using MinigamesE2e = e2e::RunnerTest;

// Level 29 is the first of the built-in order with a station (a tap-tap one).
TEST_F(MinigamesE2e, TheBuiltInPlayerToldToLoseEndsTheLevelAtTheFirstStation) {
    const auto remote = WriteFile("remote.json", nlohmann::json{{"level_IDs_2.7", "29"}}.dump());
    const auto playing = Dir() / "playing.json";
    const auto run =
        RunScript("until minigame.state == Playing 60\nuntil minigame.timeLeft < 4.9 2\ndump " +
                      playing.string() + "\nuntil screen == level_fail 10\nframes 1\n",
                  "--autoplay --autoplay-lose-minigames --seed 5 --remote-config " + remote.string());
    ASSERT_EQ(run.exitCode, 0) << run.Stderr();
    const auto atFirstTouch = ReadJson(playing);
    EXPECT_EQ(atFirstTouch["minigame"]["kind"], "taptap");
    EXPECT_FALSE(atFirstTouch["player"]["isMoving"]);
    const auto dump = ReadJson(DumpFile());
    EXPECT_EQ(dump["minigame"]["state"], "Failed");
    EXPECT_EQ(dump["minigame"]["timeLeft"], nullptr);
    EXPECT_EQ(dump["gameState"], "Endgame");
    EXPECT_FALSE(dump["player"]["isMoving"]);
    EXPECT_FALSE(dump["finishLineReached"]);
    EXPECT_FALSE(dump["prefs"].contains("LastAwardIndex")) << "no award for a lost station";
    EXPECT_TRUE(dump["endScreen"]["busted"]) << "the thief was caught";
    const auto failed = EventsNamed("level_failed");
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0]["params"]["LevelID"], 29);
    // From the first touch to the end screen: the 5 s limit, the guard's 0.7 s, the fail wait of 1 s.
    EXPECT_NEAR(dump["time"].get<double>() - atFirstTouch["time"].get<double>(), 5.0 + 0.7 + 1.0, 0.3);
}

}  // namespace
