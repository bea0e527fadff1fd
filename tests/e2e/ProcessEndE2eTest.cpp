#include "e2e/RunnerProcess.h"

#include <filesystem>
#include <fstream>
#include <regex>

namespace e2e {
namespace {

using ProcessEnd = RunnerTest;

// The executable hands nothing back to the heap once its run is over (the system takes it all at
// exit), while every destructor still runs: what the run stored must be whole when it is gone, and
// the preference store closed as only its destructor does.
TEST_F(ProcessEnd, ARunToTheEndScreenLeavesItsFilesWholeForTheNextRun) {
    const auto remote = WriteFile("remote.json", R"({"level_IDs_2.7": "1"})");
    const auto stats = Dir() / "frames.jsonl";
    const RunResult played =
        RunScript("until gameState == Endgame 200\n",
                  "--autoplay --remote-config " + remote.string() + " --frame-stats " + stats.string());
    ASSERT_EQ(played.exitCode, 0) << played.Stderr();
    const nlohmann::json end = ReadJson(DumpFile());
    ASSERT_EQ(end["gameState"], "Endgame");

    std::smatch ended;
    const std::string log = played.Stderr();
    ASSERT_TRUE(std::regex_search(log, ended, std::regex("Run ended at frame (\\d+)"))) << log;
    std::ifstream in(stats);
    int lines = 0;
    for (std::string text; std::getline(in, text);) {
        ASSERT_TRUE(nlohmann::json::parse(text, nullptr, false).is_object()) << text;
        ++lines;
    }
    EXPECT_EQ(lines, std::stoi(ended[1])) << "one line a frame, the last one too";

    const auto completed = EventsNamed("level_completed");
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0]["params"]["LevelID"], 1);
    EXPECT_GT(completed[0]["params"]["CollectedMoney"].get<int>(), 0);

    // Closing the store folds its write-ahead log into the file and removes it: once the game is
    // gone its save is the one file, whole, for a backup or a move to another device to carry.
    const std::filesystem::path data = Dir() / "data";
    for (const char* left : {"prefs.sqlite3-wal", "prefs.sqlite3-shm"}) {
        EXPECT_FALSE(std::filesystem::exists(data / left))
            << left << " left behind: the store was not closed";
    }
    std::filesystem::rename(data, Dir() / "played");
    std::filesystem::create_directory(data);
    std::filesystem::copy_file(Dir() / "played" / "prefs.sqlite3", data / "prefs.sqlite3");

    const RunResult next = RunScript("wait 0.1\n", "--remote-config " + remote.string());
    ASSERT_EQ(next.exitCode, 0) << next.Stderr();
    const nlohmann::json stored = ReadJson(DumpFile())["prefs"];
    EXPECT_EQ(stored, end["prefs"])
        << "the next run reads what the first stored, money and all, from that file alone";
    EXPECT_GT(stored.value("Money", 0), 0);
}

}  // namespace
}  // namespace e2e
