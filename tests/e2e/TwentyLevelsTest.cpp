#include "RunnerProcess.h"
#include "content/templates/TemplateIds.h"
#include "game/core/level/LevelJson.h"

namespace {

// The built-in player runs each shipped level through its finish to the end screen, one seed.
class TwentyLevels : public e2e::RunnerTest, public testing::WithParamInterface<int> {};

// The minigame stations a shipped level places.
int StationsOf(int id) {
    const auto level =
        game::LoadLevelFile(COUPLE_RUNNER_CONTENT_DIR "/data/levels/level_" + std::to_string(id) + ".json");
    int stations = 0;
    for (const auto& record : level->CapturedDatas) {
        const int t = record.PrefabID;
        namespace ids = content::TemplateIds;
        stations += t == ids::kTapTapStation || t == ids::kTapHoldStation || t == ids::kTightTapHoldStation ||
                            t == ids::kScanStation
                        ? 1
                        : 0;
    }
    return stations;
}

TEST_P(TwentyLevels, AutoplayWinsEveryStationAndEndsTheLevelOnTheLadder) {
    const int id = GetParam();
    const auto remote =
        WriteFile("remote.json", nlohmann::json{{"level_IDs_2.7", std::to_string(id)}}.dump());
    // The dump names the station entered last: each one in turn is won, then lets the couple go.
    std::string script;
    const int stations = StationsOf(id);
    for (int i = 0; i < stations; ++i)
        script += "until minigame.state == Won 90\nuntil minigame.state == Done 10\n";
    script += "until finishLineReached == true 120\nuntil gameState == Endgame 40\n";
    const auto run = RunScript(script, "--autoplay --seed 5 --remote-config " + remote.string());
    ASSERT_EQ(run.exitCode, 0) << run.Stderr();
    const auto dump = ReadJson(DumpFile());
    // Each won station hands out the next award, and so does an opened prize box.
    const int awards = stations + (dump["levelEnd"]["boxOpened"].get<bool>() ? 1 : 0);
    if (awards > 0) {
        EXPECT_EQ(dump["prefs"]["LastAwardIndex"], awards - 1);
    }
    if (stations > 0) {
        EXPECT_EQ(dump["minigame"]["state"], "Done");
    } else {
        EXPECT_EQ(dump["minigame"]["kind"], nullptr);
    }
    EXPECT_EQ(dump["level"]["id"], id);
    EXPECT_TRUE(dump["finishLineReached"]);
    EXPECT_EQ(dump["gameState"], "Endgame");
    EXPECT_EQ(dump["levelEnd"]["finish"], "ladder");
    EXPECT_GE(dump["levelEnd"]["prize"].get<int>(), 100);
    EXPECT_EQ(dump["levelEnd"]["stopped"].size(), 2u) << dump["levelEnd"];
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
