#include "RunnerProcess.h"

namespace {

class EconomyE2e : public e2e::RunnerTest {
  protected:
    static const nlohmann::json& Character(const nlohmann::json& dump, const char* name) {
        for (const auto& c : dump["characters"]) {
            if (c["name"] == name) return c;
        }
        static const nlohmann::json none;
        return none;
    }
};

// Three runs on one data folder: the first earns money on level 1, the second spends it on the
// thief's upgrade, the third starts a level with the upgrade's money on the thief's carrier.
TEST_F(EconomyE2e, MoneyEarnedOnTheRoadBuysTheThiefsStartingMoney) {
    const auto earn = RunScript("frames 2\nuntil finishLineReached == true 90\n", "--autoplay --seed 3");
    ASSERT_EQ(earn.exitCode, 0) << earn.Stderr();
    const int earned = ReadJson(DumpFile())["wallet"];
    ASSERT_GE(earned, 500) << "level 1 pays more than the first upgrade costs";

    const auto buy = RunScript("frames 2\nclick ThiefUpgradeButton\nframes 1\n");
    ASSERT_EQ(buy.exitCode, 0) << buy.Stderr();
    const auto bought = ReadJson(DumpFile());
    EXPECT_EQ(bought["wallet"], earned - 500);
    EXPECT_EQ(bought["upgrades"],
              (nlohmann::json{{"thief", 2}, {"beauty", 1}, {"thiefPrice", 1500}, {"beautyPrice", 500}}));

    const auto run = RunScript("frames 2\nclick TapToStartButton\nframes 1\n");
    ASSERT_EQ(run.exitCode, 0) << run.Stderr();
    const auto first = ReadJson(DumpFile());
    EXPECT_EQ(first["gameState"], "Ingame");
    EXPECT_EQ(Character(first, "thief")["money"], 20) << "level 2 carries two stacks of 10";
    EXPECT_EQ(Character(first, "thief")["cubes"], 2);
    EXPECT_EQ(Character(first, "beauty")["money"], 0);
}

}  // namespace
