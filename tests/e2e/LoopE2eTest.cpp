/*
 * Plays levels back to back with the built-in player and checks that each end pays out what it
 * announced. The first test goes through all 25 levels of the built-in order in a single run,
 * dumping the state before and after each payout and matching those dumps against the event log.
 * The second claims the multiplier through a rewarded ad and compares the wallet on either side of
 * the click.
 */
#include "RunnerProcess.h"

#include <fstream>
#include <sstream>

namespace {

// "7,3,12" gives 7, 3, 12, and empty text gives no ids. A piece that isn't a number makes stoi
// throw, which fails the test.
std::vector<int> ParseOrder(const std::string& text) {
    std::vector<int> ids;
    std::stringstream in(text);
    for (std::string piece; std::getline(in, piece, ',');) ids.push_back(std::stoi(piece));
    return ids;
}

class Loop : public e2e::RunnerTest {
  protected:
    // A level's prize can be logged under one of these three sources; other transactions are not
    // counted as payouts.
    static bool IsLevelEndPayout(const nlohmann::json& e) {
        if (e["type"] != "transaction") return false;
        const std::string source = e["params"]["source"];
        return source == "level_end" || source == "get_button_tapped" || source == "dynamic_reward_tapped";
    }
};

TEST_F(Loop, TheBuiltInPlayerPlaysTwentyFiveLevelsInOneRunAndEachEndPaysItsPrize) {
    constexpr int kLevels = 25;
    // Around each level's payout: the wallet as the multiplier opens and as the leaderboard follows it.
    std::string script;
    for (int level = 0; level < kLevels; ++level) {
        const std::string n = std::to_string(level);
        script += "until gameState == Ingame 120\nuntil endScreen.multiplierShown == true 400\n";
        script += "dump " + (Dir() / ("before" + n + ".json")).string() + "\n";
        script += "until leaderboard.shown == true 30\n";
        script += "dump " + (Dir() / ("after" + n + ".json")).string() + "\n";
    }
    // The raw index counts from 0, so 25 means that the last of the 25 levels has been won and
    // left behind.
    script += "until level.rawIndex == 25 60\nframes 1\n";
    const auto run = RunScript(script, "--autoplay --seed 3");
    ASSERT_EQ(run.exitCode, 0) << run.Stderr();
    const auto dump = ReadJson(DumpFile());
    EXPECT_EQ(dump["prefs"]["Level"], kLevels);
    for (const auto& line : dump["log"])
        EXPECT_EQ(line.get<std::string>().find("rror"), std::string::npos) << line;

    std::vector<int> completed, prizes, payouts;
    for (const auto& e : Events()) {
        if (e["type"] == "level_completed") {
            // The list's size before the push gives the expected counter: 1 for the first event,
            // 25 for the last.
            EXPECT_EQ(e["level"], static_cast<int>(completed.size()) + 1) << "the counter of the won level";
            completed.push_back(e["params"]["LevelID"]);
            prizes.push_back(e["params"]["CollectedMoney"]);
        }
        if (IsLevelEndPayout(e)) payouts.push_back(e["params"]["amount"]);
    }
    const std::vector<int> order = ParseOrder(dump["remote"]["level_IDs_2.7"].get<std::string>());
    ASSERT_EQ(order.size(), static_cast<std::size_t>(kLevels));
    EXPECT_EQ(completed, order) << "the built-in order, every position of it";
    // Comparing whole lists checks count, order and amounts together; a payout made twice or left
    // out would shift the rest.
    EXPECT_EQ(payouts, prizes) << "every won level pays its level-end total once, plainly";
    // Stops before the loop below indexes past the end of `payouts`.
    ASSERT_EQ(payouts.size(), static_cast<std::size_t>(kLevels));
    for (int level = 0; level < kLevels; ++level) {
        const std::string n = std::to_string(level);
        const auto before = ReadJson(Dir() / ("before" + n + ".json"));
        const auto after = ReadJson(Dir() / ("after" + n + ".json"));
        EXPECT_GE(prizes[level], 100);
        EXPECT_EQ(before["endScreen"]["getAmount"], prizes[level]) << "level " << level;
        // The difference between the two dumps isolates the payout from money already held.
        EXPECT_EQ(after["wallet"].get<int>() - before["wallet"].get<int>(), payouts[level])
            << "level " << level;
    }
}

TEST_F(Loop, ClaimingTheMultiplierWithAFinishedAdPaysTheTotalTimesTheCell) {
    const auto before = Dir() / "before.json";
    const auto after = Dir() / "after.json";
    const auto run = RunScript(
        "until endScreen.multiplierShown == true 200\n"
        "wait 0.6\n"
        "ads rewarded finished\n"
        "dump " +
            before.string() +
            "\n"
            "click DynamicRWButton\n"
            "wait 3\n"
            "dump " +
            after.string() + "\n",
        "--autoplay --seed 3");
    ASSERT_EQ(run.exitCode, 0) << run.Stderr();
    const auto a = ReadJson(before);
    const auto b = ReadJson(after);
    const int total = a["endScreen"]["getAmount"];
    const int claim = a["endScreen"]["claimAmount"];
    ASSERT_GE(total, 100);
    // The claim must be a whole multiple of the total: with 120 and a cell of 3 it is 360,
    // remainder 0 and quotient 3.
    EXPECT_EQ(claim % total, 0);
    EXPECT_GE(claim / total, 2);
    // The wallet grows by the claim alone, not by the claim plus the plain total.
    EXPECT_EQ(b["wallet"].get<int>() - a["wallet"].get<int>(), claim);
    bool reported = false;
    // The name is tested first, so the amount is looked up just for the matching event.
    for (const auto& e : Events())
        reported |= e["name"] == "dynamic_reward_tapped" && e["params"]["amount"] == claim;
    EXPECT_TRUE(reported);
}

}  // namespace
