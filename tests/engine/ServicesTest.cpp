/*
 * Exercises the service layer: the desktop journal file, remote values with their fallbacks and
 * reloading, the threaded dependency check and the haptic counters. The file tests write into a
 * temporary directory and read the results back from disk or through the getters. Desktop services
 * look at the remote file again while the attached scene runs its frames, so that test has to play
 * frames before a change can show.
 */
#include "engine/core/Log.h"
#include "engine/services/Services.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// A directory for one test, named after the process and the test so that parallel runs don't share
// it. It asks GoogleTest for the current test, so it has to be created inside a test body. The
// destructor cleans up even when an ASSERT returns early.
struct TempDir {
    fs::path path =
        fs::temp_directory_path() / ("services-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TempDir() { fs::create_directories(path); }
    ~TempDir() { fs::remove_all(path); }
};

// A malformed line makes parse throw, which fails the test; a file that can't be opened gives an
// empty list.
std::vector<nlohmann::json> ReadLines(const fs::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(Services, DesktopJournalWritesOneJsonLinePerEventAndKeepsTokensOut) {
    TempDir dir;
    {
        // The inner block destroys the services before the file is read, so nothing can still be
        // sitting in a buffer.
        auto services = engine::Services::Desktop(dir.path);
        services->Journal().SetTime(2.5);
        services->Publisher().LevelStarted(3, engine::EventParams().Int("LevelID", 4));
        services->Publisher().Transaction("money", 4, 25, 125, "level_end");
        services->Attribution().Track({"milestone_level_10", "k3x9qa", {{"started", "1"}}});
        services->Analytics().LogEvent("ad_impression", {{"value", 0.25}, {"currency", std::string("USD")}});
        services->Analytics().CrashLog("boot");
        EXPECT_EQ(services->Journal().LineCount(), 5u);
        EXPECT_TRUE(services->Journal().Events().empty())
            << "the file holds the history, so a long session stays flat";
    }
    const auto lines = ReadLines(dir.path / "events.jsonl");
    ASSERT_EQ(lines.size(), 5u);
    // The whole object is compared, so an extra or missing field fails too. The level argument 3
    // and the LevelID parameter 4 stay separate.
    EXPECT_EQ(lines[0], (nlohmann::json{{"service", "publisher"},
                                        {"type", "level_started"},
                                        {"name", "level_started"},
                                        {"level", 3},
                                        {"params", {{"LevelID", 4}}},
                                        {"time", 2.5}}));
    EXPECT_EQ(lines[1]["params"]["finalAmount"], 125);
    EXPECT_EQ(lines[2]["service"], "attribution");
    EXPECT_FALSE(lines[2].contains("level"));
    // Searching the whole line catches the token under whatever key it might appear.
    EXPECT_EQ(lines[2].dump().find("k3x9qa"), std::string::npos) << "tokens never reach the log";
    EXPECT_EQ(lines[3]["params"]["value"], 0.25);
    EXPECT_EQ(lines[4]["type"], "crash_log");

    auto reopened = engine::Services::Desktop(dir.path);
    EXPECT_EQ(reopened->Journal().LineCount(), 5u) << "the count includes what earlier runs wrote";
}

TEST(Services, RemoteValuesFallBackOnMissingOrMistypedKeys) {
    TempDir dir;
    const fs::path file = dir.path / "remote.json";
    // The temporary stream closes at the end of the statement, so the file is complete before
    // LoadFile opens it.
    std::ofstream(file) << R"({"player_speed": 8.5, "inter_time_out": "45", "rings_active": false,
                              "bad_int": "4x", "huge": 1e20, "name": 7})";
    engine::RemoteConfig remote;
    ASSERT_TRUE(remote.LoadFile(file));
    EXPECT_FLOAT_EQ(remote.GetFloat("player_speed", 6), 8.5f);
    // A string holding a whole number converts, "45" to 45. "4x" is not entirely a number and 1e20
    // doesn't fit an int, so both give the fallback 3. In the other direction, the number 7 reads
    // as the string "7".
    EXPECT_EQ(remote.GetInt("inter_time_out", 30), 45);
    EXPECT_FALSE(remote.GetBool("rings_active", true));
    EXPECT_EQ(remote.GetInt("bad_int", 3), 3);
    EXPECT_EQ(remote.GetInt("huge", 3), 3);
    EXPECT_EQ(remote.GetInt("missing", 10), 10);
    EXPECT_EQ(remote.GetString("name", "x"), "7");

    // Valid JSON, but an array, so it is refused as a whole.
    std::ofstream(file) << "[1, 2]";
    const auto reread = remote.LoadFile(file);
    ASSERT_FALSE(reread);
    EXPECT_NE(reread.Error().find("not a JSON object"), std::string::npos) << reread.Error();
    EXPECT_FLOAT_EQ(remote.GetFloat("player_speed", 6), 8.5f) << "a bad file keeps the values in force";
}

TEST(Services, DesktopRemoteValuesFollowTheFileWhenItChanges) {
    TempDir dir;
    const fs::path file = dir.path / "remote.json";
    std::ofstream(file) << R"({"player_speed": 8.5})";
    auto services = engine::Services::Desktop(dir.path, file);
    engine::Scene scene;
    // Polling for changes happens in the scene's frames, which needs the services attached to it.
    services->Attach(scene);
    EXPECT_FLOAT_EQ(services->Remote().GetFloat("player_speed", 6), 8.5f);

    const auto rewrite = [&](const char* text, int secondsLater) {
        // Two writes in quick succession could carry the same timestamp, so the time is set
        // forward by hand to make the change visible. 70 frames at 60 fps are about 1.17 s, enough
        // for one look at the file.
        const auto before = fs::last_write_time(file);
        std::ofstream(file) << text;
        fs::last_write_time(file, before + std::chrono::seconds(secondsLater));
        for (int i = 0; i < 70; ++i) scene.Frame(1.0f / 60.0f);  // past the once-a-second look
    };
    rewrite(R"({"player_speed": 9.5})", 2);
    EXPECT_FLOAT_EQ(services->Remote().GetFloat("player_speed", 6), 9.5f);

    engine::LogCapture log;
    rewrite("[1, 2]", 2);
    EXPECT_FLOAT_EQ(services->Remote().GetFloat("player_speed", 6), 9.5f) << "a bad file keeps the values";
    EXPECT_EQ(log.Count("is not a JSON object; keeping the values in force"), 1u)
        << "said once, not each poll";
    // The scene was declared last and is destroyed first, so the services let go of it while both
    // still exist.
    services->Detach(scene);
}

TEST(Services, AnalyticsDependencyCheckAnswersFromAnotherThread) {
    auto services = engine::Services::Recording();
    // answeredOn is a plain variable written by another thread. The atomic store comes after that
    // write, so once the loop sees true, reading the id is no data race.
    std::atomic<bool> done{false};
    std::thread::id answeredOn;
    services->Analytics().CheckAndFixDependenciesAsync([&](engine::DependencyStatus status) {
        answeredOn = std::this_thread::get_id();
        EXPECT_EQ(status, engine::DependencyStatus::Available);
        done = true;
    });
    while (!done) std::this_thread::yield();
    EXPECT_NE(answeredOn, std::this_thread::get_id());
}

TEST(Services, HapticsCountPulsesByKind) {
    engine::Haptics haptics;
    haptics.Play(engine::HapticKind::Heavy);
    haptics.Play(engine::HapticKind::Heavy);
    haptics.Play(engine::HapticKind::Light);
    // Kinds are counted apart, and the total adds them up: 2 + 1 = 3.
    EXPECT_EQ(haptics.Count(engine::HapticKind::Heavy), 2);
    EXPECT_EQ(haptics.Total(), 3);
}

}  // namespace
