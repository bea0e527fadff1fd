#include "RunnerProcess.h"

namespace {

// The built-in player runs each shipped level to its finish line, one seed.
class TwentyLevels : public e2e::RunnerTest, public testing::WithParamInterface<int> {};

TEST_P(TwentyLevels, AutoplayCrossesTheFinishLine) {
    const int id = GetParam();
    const auto remote =
        WriteFile("remote.json", nlohmann::json{{"level_IDs_2.7", std::to_string(id)}}.dump());
    const auto run = RunScript("until finishLineReached == true 120\nframes 1\n",
                               "--autoplay --seed 5 --remote-config " + remote.string());
    ASSERT_EQ(run.exitCode, 0) << run.Stderr();
    const auto dump = ReadJson(DumpFile());
    EXPECT_EQ(dump["level"]["id"], id);
    EXPECT_TRUE(dump["finishLineReached"]);
    for (const auto& line : dump["log"])
        EXPECT_EQ(line.get<std::string>().find("rror"), std::string::npos) << line;

    // Gains reach the wallet as they happen; a loss takes its whole amount from the
    // wallet even when the character held less, so the wallet never exceeds the run.
    int runMoney = 0;
    for (const auto& character : dump["characters"]) {
        runMoney += character["money"].get<int>();
        EXPECT_LE(character["cubes"].get<int>(), 150) << character["name"];
    }
    EXPECT_GT(runMoney, 0) << "the built-in player picks money up";
    EXPECT_LE(dump["wallet"].get<int>(), runMoney);
    EXPECT_GE(dump["wallet"].get<int>(), 0);

    const auto events = Events();
    EXPECT_EQ(dump["events"], events.size());
    int started = 0;
    for (const auto& e : events) {
        if (e["name"] == "level_started") {
            ++started;
            EXPECT_EQ(e["params"]["LevelID"], id);
        }
        if (e["name"] == "character_hit") {
            const std::string item = e["params"]["item"];
            EXPECT_TRUE(item == "guard" || item == "box" || item == "safe") << item;
            EXPECT_EQ(e["level"], id);
        }
    }
    EXPECT_EQ(started, 1);
}

INSTANTIATE_TEST_SUITE_P(Shipped, TwentyLevels,
                         testing::Values(1, 2, 4, 5, 6, 8, 9, 11, 15, 17, 18, 20, 21, 22, 25, 27, 28, 29, 30,
                                         31));

}  // namespace
