/*
 * Plays a level to its end screen and checks how it finishes: on the tower, at the prize box, or
 * with an interstitial ad afterwards. Each test picks its ending through remote config values and
 * uses seed 5 with the built-in player. The results come from the final dump and, for payouts and
 * the box, from the logged events as well.
 */
#include "RunnerProcess.h"

namespace {

// The finishes and the ads after them, through the executable and the built-in player.
class LevelEndRun : public e2e::RunnerTest {
  protected:
    // The result starts with a space so that it can be appended straight to other arguments. Each
    // call writes the same remote.json, so a test gets one set of values.
    std::string Remote(const nlohmann::json& values) const {
        return " --remote-config " + WriteFile("remote.json", values.dump()).string();
    }
    static constexpr const char* kToEndScreen =
        "until finishLineReached == true 120\nuntil gameState == Endgame 40\n";
};

TEST_F(LevelEndRun, WithoutTheLadderLevelOneEndsOnTheTowerAndPaysItsMultiplier) {
    const auto run = RunScript(kToEndScreen, "--autoplay --seed 5" + Remote({{"level_end_ladder", false}}));
    ASSERT_EQ(run.exitCode, 0) << run.Stderr();
    const auto dump = ReadJson(DumpFile());
    EXPECT_EQ(dump["levelEnd"]["finish"], "tower");
    // Checked first because get<int>() throws on null, the value to expect if no cube was reached.
    ASSERT_TRUE(dump["levelEnd"]["towerCube"].is_number());
    EXPECT_GT(dump["levelEnd"]["towerCube"].get<int>(), 0);
    const auto paid = EventsNamed("level_end");
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0]["type"], "transaction");
    EXPECT_GT(paid[0]["params"]["amount"].get<int>(), 0);
    // The payout's closing balance equals the final wallet, so no later transaction changed it.
    EXPECT_EQ(paid[0]["params"]["finalAmount"], dump["wallet"]);
    EXPECT_EQ(dump["prefs"]["CubeIndex"], dump["levelEnd"]["towerCube"]);
}

TEST_F(LevelEndRun, TheBuiltInPlayerOpensThePrizeBoxWithItsButton) {
    // Every step is open to any money, so both reach the top with both keys; the box would
    // wait far longer than the run for an automatic opening.
    const auto run = RunScript(
        kToEndScreen, "--autoplay --seed 5" + Remote({{"level_end_ladder_values", "1.1-0,1.2-0,1.3-0,3-0"},
                                                      {"level_end_openboxbutton_autoopen_time", 100.0}}));
    ASSERT_EQ(run.exitCode, 0) << run.Stderr();
    const auto dump = ReadJson(DumpFile());
    EXPECT_EQ(dump["levelEnd"]["keys"], 2);
    EXPECT_EQ(dump["levelEnd"]["boxOpened"], true);
    const auto opened = EventsNamed("levelend_box_opened");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["params"]["item"], "pearlgirl");
    EXPECT_EQ(dump["prefs"]["LastAwardIndex"], 0);
}

TEST_F(LevelEndRun, AScriptedInterstitialAfterTheFinishIsCountedOnce) {
    // The ad is made ready before the level is played, and the extra frames let the game go on
    // past the end screen's start before the dump.
    const auto run =
        RunScript(std::string("ads interstitial ready\n") + kToEndScreen + "frames 10\n",
                  "--autoplay --seed 5" + Remote({{"inter_starting_level", 0}, {"inter_time_out", 0}}));
    ASSERT_EQ(run.exitCode, 0) << run.Stderr();
    const auto dump = ReadJson(DumpFile());
    EXPECT_EQ(dump["ads"]["interstitials"], 1);
    // A JSON null here together with a time scale of 1 shows that the ad is gone and the game
    // isn't left paused.
    EXPECT_EQ(dump["ads"]["showing"], nullptr);
    EXPECT_EQ(dump["timeScale"], 1.0);
}

TEST_F(LevelEndRun, OffscreenTheBuiltInPlayerClosesTheHouseInterstitial) {
    // This test calls Run directly, so the script has to end with its own dump command.
    WriteFile("house.txt", std::string(kToEndScreen) + "frames 10\ndump " + DumpFile().string() + "\n");
    const auto run = Run("--offscreen --autoplay --seed 5 --script " + (Dir() / "house.txt").string() +
                         Remote({{"inter_starting_level", 0}, {"inter_time_out", 0}}));
    // Skips for this one message with exit code 1; another failure still reaches the assertion
    // below.
    if (run.exitCode == 1 && run.StderrContains("No window or GL context")) GTEST_SKIP() << "no GL here";
    ASSERT_EQ(run.exitCode, 0) << run.Stderr();
    const auto dump = ReadJson(DumpFile());
    EXPECT_EQ(dump["gameState"], "Endgame");
    EXPECT_EQ(dump["ads"]["interstitials"], 1);
    EXPECT_EQ(dump["ads"]["showing"], nullptr);
    EXPECT_EQ(dump["ads"]["banner"], true);
}

}  // namespace
