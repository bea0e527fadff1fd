#include "RunnerProcess.h"

#include <fstream>
#include <sstream>

namespace {

std::vector<int> ParseOrder(const std::string& text) {
    std::vector<int> ids;
    std::stringstream in(text);
    for (std::string piece; std::getline(in, piece, ',');) ids.push_back(std::stoi(piece));
    return ids;
}

class Loop : public e2e::RunnerTest {
  protected:
    static bool IsLevelEndPayout(const nlohmann::json& e) {
        if (e["type"] != "transaction") return false;
        const std::string source = e["params"]["source"];
        return source == "level_end" || source == "get_button_tapped" || source == "dynamic_reward_tapped";
    }
};

TEST_F(Loop, TheBuiltInPlayerPlaysTwentyFiveLevelsInOneRunAndEachEndPaysItsPrize) {
    const auto run = RunScript("until level.rawIndex == 25 3000\nframes 1\n", "--autoplay --seed 3");
    ASSERT_EQ(run.exitCode, 0) << run.Stderr();
    const auto dump = ReadJson(DumpFile());
    EXPECT_EQ(dump["prefs"]["Level"], 25);
    for (const auto& line : dump["log"])
        EXPECT_EQ(line.get<std::string>().find("rror"), std::string::npos) << line;

    const std::vector<int> order = ParseOrder(dump["remote"]["level_IDs_2.7"].get<std::string>());
    ASSERT_GE(order.size(), 25u);
    std::vector<int> completed;
    std::vector<int> prizes, payouts;
    int lastWallet = -1;
    for (const auto& e : Events()) {
        if (e["type"] == "level_completed") {
            EXPECT_EQ(e["level"], static_cast<int>(completed.size()) + 1) << "the counter of the won level";
            completed.push_back(e["params"]["LevelID"]);
            prizes.push_back(e["params"]["CollectedMoney"]);
        }
        if (e["type"] == "transaction") {
            if (lastWallet >= 0 && IsLevelEndPayout(e))
                EXPECT_EQ(e["params"]["finalAmount"].get<int>() - e["params"]["amount"].get<int>(),
                          lastWallet)
                    << "the payout lands on the wallet as it stood";
            lastWallet = e["params"]["finalAmount"];
        }
        if (IsLevelEndPayout(e)) payouts.push_back(e["params"]["amount"]);
    }
    EXPECT_EQ(completed, std::vector<int>(order.begin(), order.begin() + 25)) << "the built-in order";
    EXPECT_EQ(payouts, prizes) << "every won level pays its level-end total once, plainly";
    for (int prize : prizes) EXPECT_GE(prize, 100);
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
    EXPECT_EQ(claim % total, 0);
    EXPECT_GE(claim / total, 2);
    EXPECT_EQ(b["wallet"].get<int>() - a["wallet"].get<int>(), claim);
    EXPECT_EQ(b["endScreen"]["offer"], "leaderboard");
    bool reported = false;
    for (const auto& e : Events())
        reported |= e["name"] == "dynamic_reward_tapped" && e["params"]["amount"] == claim;
    EXPECT_TRUE(reported);
}

}  // namespace
