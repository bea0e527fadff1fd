/*
 * Builds levels as JSON, in memory or in a temporary folder, and checks what the readers make of
 * them. ReadLevel turns one JSON value into a level or an error, and drops a bad record with a
 * report while the rest of the level stays. LoadLevelsFromFolder does the same for a folder and
 * leaves out the files it cannot use. LevelFolderReading takes a folder too, but holds its reports
 * back until Take is called. Each test that counts reports starts its log capture before the
 * reading.
 */
#include "engine/core/Log.h"
#include "game/core/level/LevelJson.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

using nlohmann::json;

TEST(LevelJson, RoundTripsEveryCapturedField) {
    game::Level level;
    level.LevelID = 27;
    game::CapturedData gate;
    gate.PrefabID = 12;
    // CacheRotation is the one flag set to false, so the check below fails if it is mixed up with
    // its neighbours.
    gate.transformData = game::TransformData{true, false, true, {1, 2, 3}, {1, 0, 0, 0}, {2, 2, 2}};
    gate.collectableData =
        std::make_shared<game::CollectableData>(game::CollectableData{game::CollectableType::math});
    gate.mathColData =
        std::make_shared<game::MathColData>(game::MathColData{game::MathColType::random, 2, 6});
    game::CapturedData jump;
    jump.PrefabID = 9;
    jump.jumpAreaData = game::JumpAreaData{{0, 0, 40}};
    jump.CustomClass = game::MyCustomClass{5};
    level.CapturedDatas = {gate, jump};
    level.pathPointsData.points = {{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {0, 0, 30}};

    const auto read = game::ReadLevel(game::WriteLevel(level), "roundtrip");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->LevelID, 27);
    ASSERT_EQ(read->CapturedDatas.size(), 2u);
    const auto& g = read->CapturedDatas[0];
    ASSERT_TRUE(g.transformData && g.mathColData && g.collectableData);
    EXPECT_FALSE(g.transformData->CacheRotation);
    EXPECT_EQ(g.transformData->Position, glm::vec3(1, 2, 3));
    EXPECT_EQ(g.mathColData->colType, game::MathColType::random);
    EXPECT_EQ(g.mathColData->val2, 6);
    // A part the record never had must stay absent, not come back filled with default values.
    EXPECT_FALSE(g.jumpAreaData);
    EXPECT_EQ(read->CapturedDatas[1].jumpAreaData->Destination, glm::vec3(0, 0, 40));
    EXPECT_EQ(read->pathPointsData.points.size(), 4u);
}

TEST(LevelJson, BadRecordsAreNamedAndSkippedBadFilesRejected) {
    engine::LogCapture log;
    // Records are counted from 0 in the reports. Records 1 to 3 fail on a text PrefabID, a colType
    // outside the enum and a rotation of all zeros, which is no valid quaternion; records 0 and 4
    // remain.
    const json file = json::parse(R"({
        "LevelID": 4,
        "CapturedDatas": [
            {"PrefabID": 1, "TransformData": {"Position": [0, 0, 1]}},
            {"PrefabID": "two"},
            {"PrefabID": 12, "mathColData": {"colType": 9, "val": 2}},
            {"PrefabID": 3, "TransformData": {"Rotation": [0, 0, 0, 0]}},
            {"PrefabID": 16, "collectableData": {"type": 4}}
        ]})");
    const auto level = game::ReadLevel(file, "level_4.json");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->CapturedDatas.size(), 2u);
    // One report per dropped record, each carrying the source name that was passed to ReadLevel.
    EXPECT_EQ(log.Count("level_4.json"), 3u);
    EXPECT_TRUE(log.Contains("record 1"));
    EXPECT_TRUE(log.Contains("record 2"));
    EXPECT_TRUE(log.Contains("record 3"));

    const auto array = game::ReadLevel(json::array(), "array.json");
    ASSERT_FALSE(array);
    EXPECT_EQ(array.Error(), "Level file 'array.json' is not a JSON object");
    // The nested braces make an object with a single key, so this input gets past the object check
    // and fails on the absent LevelID.
    const auto noId = game::ReadLevel(json{{"CapturedDatas", json::array()}}, "noid.json");
    ASSERT_FALSE(noId);
    EXPECT_EQ(noId.Error(), "Level file 'noid.json' has no integer LevelID");
}

TEST(LevelJson, AFolderGivesItsGoodLevelsAndNamesEachFileItSkips) {
    // mkdtemp replaces the X characters in place, so it needs a writable string, and the folder
    // path may only be taken from it after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "levels-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the folder is read.
    std::ofstream(folder / "level_1.json") << R"({"LevelID": 1, "CapturedDatas": []})";
    std::ofstream(folder / "level_2.json") << R"({"LevelID": 2,)";
    std::ofstream(folder / "level_3.json") << "[]";
    std::ofstream(folder / "notes.txt") << "not a level";

    engine::LogCapture log;
    const auto levels = game::LoadLevelsFromFolder(folder);
    // Removed before the assertions, because a failing ASSERT leaves the test at once and would
    // leave the folder behind.
    std::filesystem::remove_all(folder);
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].LevelID, 1);
    EXPECT_TRUE(log.Contains("level_2.json' is not valid JSON; skipped"));
    EXPECT_TRUE(log.Contains("Level file 'level_3.json' is not a JSON object; skipped"));
    // Passed over without a report, unlike the broken .json files.
    EXPECT_FALSE(log.Contains("notes.txt"));
}

// More files than the threads that parse them: each level and each report stays with its own file,
// in file-name order.
TEST(LevelJson, ManyFilesKeepTheirOwnLevelsAndReportsInNameOrder) {
    std::string pattern = (std::filesystem::temp_directory_path() / "levels-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    std::vector<int> good;
    std::vector<std::string> bad;
    // Two-digit numbers make file-name order equal to numeric order, so both lists fill up in the
    // order the loader must keep. Of the 50 files, 16 are cut off, 7 hold one good and one bad
    // record and 27 are clean: 34 levels and 23 reports.
    for (int i = 10; i < 60; ++i) {
        const std::string name = "level_" + std::to_string(i) + ".json";
        if (i % 3 == 0) {
            // The closing brace is left out, so the text does not parse and the file gives no
            // level.
            std::ofstream(folder / name) << "{\"LevelID\": " << i;
            bad.push_back("Level file '" + (folder / name).string() + "' is not valid JSON; skipped");
        } else if (i % 5 == 0) {
            // Its good record stays; the bad one is reported in its file's turn.
            std::ofstream(folder / name) << R"({"CapturedDatas": [{"PrefabID": )" << i + 1000
                                         << R"(}, {"PrefabID": "x"}], "LevelID": )" << i << "}";
            bad.push_back("Level file '" + name +
                          "', record 1: PrefabID is missing or not an integer; record skipped");
            good.push_back(i);
        } else {
            std::ofstream(folder / name)
                << R"({"CapturedDatas": [{"PrefabID": )" << i + 1000 << R"(}], "LevelID": )" << i << "}";
            good.push_back(i);
        }
    }
    engine::LogCapture log;
    const auto levels = game::LoadLevelsFromFolder(folder);
    std::filesystem::remove_all(folder);
    std::vector<int> ids;
    for (const auto& level : levels) {
        ids.push_back(level.LevelID);
        ASSERT_EQ(level.CapturedDatas.size(), 1u);
        // The PrefabID was written as the level number plus 1000, which shows a record that ended
        // up in another file's level.
        EXPECT_EQ(level.CapturedDatas[0].PrefabID, level.LevelID + 1000);
        EXPECT_EQ(level.sourceFile, "level_" + std::to_string(level.LevelID) + ".json");
    }
    EXPECT_EQ(ids, good);
    std::vector<std::string> reports;
    for (const std::string& line : log.Lines()) {
        if (line.find("skipped") != std::string::npos) reports.push_back(line);
    }
    // Must stop the test on a mismatch, since the loop below indexes the reports by the positions
    // in the expected list.
    ASSERT_EQ(reports.size(), bad.size());
    for (std::size_t i = 0; i < bad.size(); ++i)
        EXPECT_NE(reports[i].find(bad[i]), std::string::npos) << reports[i];
}

TEST(LevelJson, AFolderReadWhileTheGameIsBuiltReportsOnlyWhenItsLevelsAreTaken) {
    std::string pattern = (std::filesystem::temp_directory_path() / "levels-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    std::ofstream(folder / "level_1.json") << R"({"CapturedDatas": [{"PrefabID": "x"}], "LevelID": 1})";
    std::ofstream(folder / "level_2.json") << "{";
    // Started before the readings, so that a report made too early by one of their threads would
    // be caught.
    engine::LogCapture log;
    game::LevelFolderReading reading(folder);
    game::LevelFolderReading missing(folder / "gone");
    // Whatever the threads have done by now, the reports wait for this thread to take the levels.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    const auto levels = reading.Take();
    std::filesystem::remove_all(folder);
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_TRUE(levels[0].CapturedDatas.empty());
    const auto lines = log.Lines();
    // The reading of the absent folder has not been taken yet, so its report is not among these
    // two.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Level file 'level_1.json', record 0:"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("level_2.json' is not valid JSON; skipped"), std::string::npos) << lines[1];
    // An unreadable folder gives an empty list and one report, not an exception, and only when it
    // is taken.
    EXPECT_TRUE(missing.Take().empty());
    EXPECT_TRUE(log.Contains("Level folder '" + (folder / "gone").string() + "' cannot be read"))
        << log.Lines().back();
}

}  // namespace
