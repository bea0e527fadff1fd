/*
 * Builds a level in the editor through scripted clicks and taps, saves it, and has the built-in
 * player finish it. The work takes three runs: the first opens the editor to read its palette, the
 * second lays out and saves the level with the indices found there, and the third plays the saved
 * file. The state dump is checked after each run, before the next one replaces it.
 */
#include "RunnerProcess.h"

#include <fmt/format.h>

namespace {

using LevelEditorRun = e2e::RunnerTest;

// Entries begin with the template id and a bar. Including the bar in the search keeps id 5 from
// matching "50|", and rfind at position 0 looks at the start alone. Returns -1 when nothing
// matches.
int PaletteIndex(const nlohmann::json& palette, int templateId) {
    for (std::size_t i = 0; i < palette.size(); ++i)
        if (palette[i].get<std::string>().rfind(std::to_string(templateId) + "|", 0) == 0)
            return static_cast<int>(i);
    return -1;
}

// The screen pixel (540 x 960, y up) over a point of the road at `z`, seen by the editor's camera of a new
// level: straight down, 32 units of road tall, its lower edge at the first platform's near edge.
std::string Over(float x, float z) {
    // The scale is 960 / 32 = 30 pixels per unit and x = 0 falls on pixel 270. With the lower edge
    // at -68.16453, the point (0.3, -55) becomes about 279 across and 394.9 up.
    const float bottom = -63.16453f - 5.0f;
    return fmt::format("{} {}", 270.0f + x * 30.0f, (z - bottom) * 30.0f);
}

TEST_F(LevelEditorRun, AScriptLaysOutALevelSavesItAndTheCouplePlaysItToTheFinish) {
    const std::string levels = WriteStraightLevels({1});
    auto run = RunScript("frames 3\n", "--editor " + levels);
    ASSERT_EQ(run.exitCode, 0) << run.Stderr();
    const nlohmann::json opened = ReadJson(DumpFile())["editor"];
    ASSERT_TRUE(opened["active"]);
    EXPECT_EQ(opened["levelId"], 1) << "the level the order picks, loaded for editing";
    // Positions in the drop-down, not template ids; the script needs them for the item names.
    const int gate = PaletteIndex(opened["palette"], 13), finish = PaletteIndex(opened["palette"], 5);
    ASSERT_GE(gate, 0);
    ASSERT_GE(finish, 0);

    std::string script = "frames 3\nclick NewLevelButton\n";
    for (int i = 0; i < 10; ++i) script += "click AddPlatformButton\n";
    script += fmt::format("frames 2\nclick ObjectDropDown\nframes 1\nclick ObjectDropDown_Item{}\nframes 1\n",
                          gate);
    script += fmt::format("tap {}\nframes 3\n", Over(0.3f, -55.0f));
    script += fmt::format("click ObjectDropDown\nframes 1\nclick ObjectDropDown_Item{}\nframes 1\n", finish);
    script += fmt::format("tap {}\nframes 3\nclick SaveLevelButton\nframes 1\n", Over(0.3f, -46.0f));
    const auto saved = Dir() / "saved" / "level_1.json";
    run = RunScript(script, "--editor --editor-save " + saved.string() + " " + levels);
    ASSERT_EQ(run.exitCode, 0) << run.Stderr();
    const nlohmann::json laidOut = ReadJson(DumpFile())["editor"]["placed"];
    std::vector<int> ids;
    for (const auto& object : laidOut) ids.push_back(object["id"]);
    // Objects are listed in the order they were placed: ten platforms, the gate, then the finish.
    std::vector<int> expected(10, 4);
    expected.push_back(13);
    expected.push_back(5);
    EXPECT_EQ(ids, expected);
    // The tap at z = -55 puts the gate at -54.5, half a unit further on, and the one at -46 puts
    // the finish at -45.5.
    EXPECT_NEAR(laidOut[10]["position"][2].get<double>(), -54.5, 0.01) << "the gate on the tapped cell";
    EXPECT_NEAR(laidOut[11]["position"][2].get<double>(), -45.5, 0.01) << "the finish on the tapped cell";

    const nlohmann::json asset = ReadJson(saved);
    EXPECT_EQ(asset["LevelID"], 1);
    // 1 + 10 + 1 + 1 records: the saved file also holds the couple, which the editor's placed list
    // leaves out.
    ASSERT_EQ(asset["CapturedDatas"].size(), 13u) << "the couple, the platforms, the gate and the finish";
    EXPECT_EQ(asset["CapturedDatas"][0]["PrefabID"], 1);

    // A second run plays the saved level with the built-in player.
    std::filesystem::rename(Dir() / "data", Dir() / "data-editor");
    run = RunScript("until finishLineReached == true 60\nframes 10\n",
                    "--autoplay --levels-dir " + saved.parent_path().string());
    ASSERT_EQ(run.exitCode, 0) << run.Stderr();
    const nlohmann::json played = ReadJson(DumpFile());
    EXPECT_EQ(played["level"]["id"], 1);
    EXPECT_TRUE(played["finishLineReached"]);
    EXPECT_TRUE(played["player"]["isPath"]);
    EXPECT_GT(played["player"]["position"][2].get<double>(), -46.0) << "past the finish line";
    // Leaving out the first letter matches both "Error" and "error".
    for (const auto& line : played["log"])
        EXPECT_EQ(line.get<std::string>().find("rror"), std::string::npos) << line;
}

}  // namespace
