/*
 * Tests a key-value store of ints, floats and strings in memory, backed by a database file, and
 * opened where that file is damaged or out of reach. Tests of the file write through one
 * Preferences object, then open another on the same folder to see what reached the disk; a flush
 * or the destructor saves pending changes. LogCapture objects are created just before the steps
 * whose messages count, so the order of setup and capture matters. The damaged and unreachable
 * suites run one test body over a table of cases, and a function in the case spoils the folder
 * before the store is opened.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Log.h"
#include "engine/storage/SetAsideFiles.h"
#include "engine/storage/SqliteDatabase.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::Preferences;
using engine::PreferenceValue;

// A fresh folder per test, removed afterwards whatever its permissions became.
class TempFolder {
  public:
    // mkdtemp replaces the X's in place, so it needs a writable string, and m_path is set only
    // once the folder exists.
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) m_path = pattern;
    }
    // Deleting an entry needs write permission on the folder that holds it, so a folder left at
    // 0555 gets its owner's rights back before remove_all runs. Files need no such step.
    ~TempFolder() {
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(m_path, ignored)) {
            if (entry.is_directory(ignored)) fs::permissions(entry.path(), fs::perms::owner_all, ignored);
        }
        fs::permissions(m_path, fs::perms::owner_all, ignored);
        fs::remove_all(m_path, ignored);
    }
    const fs::path& Path() const { return m_path; }

  private:
    fs::path m_path;
};

// Replaces what the file held. The temporary stream closes at the end of the statement, so the
// bytes can be read back as soon as this returns.
void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// A file that cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Searches subfolders too. Sorting puts a main file ahead of its companions, because a name sorts
// before the same name with "-wal" added; DamagedStore relies on this when it takes the first
// entry.
std::vector<fs::path> SetAsideFiles(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
            found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

// --- values, in memory -------------------------------------------------------------------------------------

TEST(PreferencesValues, MissingKeysAndOtherTypesReadAsDefault) {
    engine::LogCapture log;
    Preferences prefs;
    EXPECT_FALSE(prefs.IsPersistent());
    EXPECT_EQ(prefs.GetInt("Level"), 0);
    EXPECT_EQ(prefs.GetInt("Level", 1), 1);
    EXPECT_EQ(prefs.GetFloat("AVG_FPS", -1.0f), -1.0f);
    EXPECT_EQ(prefs.GetString("LbPlayerName", "You"), "You");
    EXPECT_FALSE(prefs.HasKey("Level"));

    prefs.SetInt("Level", 4);
    // A stored int is not converted: 4 read as a float gives the default 2.5, and below, the text
    // "3" read as an int gives -7.
    EXPECT_EQ(prefs.GetFloat("Level", 2.5f), 2.5f);
    EXPECT_EQ(prefs.GetString("Level", "none"), "none");
    prefs.SetString("Name", "3");
    EXPECT_EQ(prefs.GetInt("Name", -7), -7);
    prefs.Flush();
    // Without a file there is nowhere to save to, yet a flush still leaves nothing pending and
    // logs nothing.
    EXPECT_FALSE(prefs.HasPendingChanges());
    EXPECT_TRUE(log.Lines().empty());
}

TEST(PreferencesValues, SettingAnotherTypeReplacesTheValue) {
    Preferences prefs;
    prefs.SetInt("Key", 5);
    prefs.SetString("Key", "five");
    EXPECT_EQ(prefs.GetInt("Key", -1), -1);
    EXPECT_EQ(prefs.GetString("Key"), "five");
    prefs.SetFloat("Key", 0.5f);
    EXPECT_EQ(prefs.GetString("Key", "gone"), "gone");
    EXPECT_EQ(prefs.GetFloat("Key"), 0.5f);
    // Types do not have separate key spaces: three writes of different types to "Key" leave one
    // entry.
    EXPECT_EQ(prefs.Values().size(), 1u);
}

TEST(PreferencesValues, ValuesListsEveryStoredKey) {
    Preferences prefs;
    prefs.SetString("OwnedIds", "{}");
    prefs.SetInt("Money", 120);
    prefs.SetFloat("AVG_FPS", 58.5f);
    prefs.SetInt("Level", 3);
    prefs.DeleteKey("Level");
    EXPECT_EQ(prefs.Values(),
              (engine::PreferenceMap{{"AVG_FPS", 58.5f}, {"Money", 120}, {"OwnedIds", std::string("{}")}}));
    prefs.DeleteAll();
    EXPECT_TRUE(prefs.Values().empty());
}

// --- persistence
// ---------------------------------------------------------------------------------------------

class PreferencesStore : public ::testing::Test {
  protected:
    // Belongs to the fixture, so it outlives the stores a test body opens as locals, and their
    // closing flush still finds the folder.
    TempFolder m_folder;
    fs::path Dir() const { return m_folder.Path(); }
    fs::path File() const { return Dir() / Preferences::kFileName; }
};

TEST_F(PreferencesStore, ValuesRoundTripAcrossCloseAndReopen) {
    // These sit at the edges of storage: both ends of int, the smallest and largest float
    // magnitudes, text that looks like a number, an empty key, and a key that would end the
    // statement early if it were pasted into SQL.
    const std::vector<std::pair<std::string, PreferenceValue>> cases = {
        {"Level", 7},
        {"Money", INT_MAX},
        {"Debt", INT_MIN},
        {"AVG_FPS", 59.94f},
        {"Tiny", std::numeric_limits<float>::denorm_min()},
        {"Huge", -std::numeric_limits<float>::max()},
        {"Whole", 2.0f},  // must come back a float, not an int
        {"LbPlayerName", std::string("Zoë 🏃")},
        {"Empty", std::string()},
        {"Numeric text", std::string("42")},
        {"x'); DROP TABLE prefs; --", std::string("quote ' and \" survive")},
        {"", 1},
    };
    {
        Preferences prefs(Dir());
        ASSERT_TRUE(prefs.IsPersistent());
        for (const auto& [key, value] : cases) {
            // The setters differ by type, so the visitor picks one at compile time. The key is a
            // structured binding, which a C++17 lambda cannot capture directly, hence the
            // init-capture.
            std::visit(
                [&, &key = key](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, int>) prefs.SetInt(key, v);
                    if constexpr (std::is_same_v<T, float>) prefs.SetFloat(key, v);
                    if constexpr (std::is_same_v<T, std::string>) prefs.SetString(key, v);
                },
                value);
        }
        EXPECT_TRUE(prefs.HasPendingChanges());
    }  // closing flushes
    engine::LogCapture log;
    Preferences reopened(Dir());
    // Variants are equal only if they hold the same alternative, so this checks types as well:
    // 2.0f coming back as the int 2 would fail.
    EXPECT_EQ(reopened.Values(), engine::PreferenceMap(cases.begin(), cases.end()));
    EXPECT_FALSE(reopened.HasPendingChanges());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PreferencesStore, TypeReplacementAndDeletionsPersist) {
    {
        Preferences prefs(Dir());
        prefs.SetInt("Kept", 1);
        prefs.SetInt("Retyped", 2);
        prefs.SetInt("Deleted", 3);
        // Puts the first three keys in the file, so the retyping and deletion below have to change
        // stored rows. SetThenDeleted comes and goes between two saves and must leave no row.
        prefs.Flush();
        prefs.SetString("Retyped", "two");
        prefs.DeleteKey("Deleted");
        prefs.SetInt("SetThenDeleted", 4);
        prefs.DeleteKey("SetThenDeleted");
    }
    {
        Preferences prefs(Dir());
        EXPECT_EQ(prefs.Values(), (engine::PreferenceMap{{"Kept", 1}, {"Retyped", std::string("two")}}));
        // Deleting everything and writing again in the same frame keeps only the new writes.
        prefs.DeleteAll();
        prefs.SetInt("AfterReset", 5);
    }
    Preferences prefs(Dir());
    EXPECT_EQ(prefs.Values(), (engine::PreferenceMap{{"AfterReset", 5}}));
}

TEST_F(PreferencesStore, ChangesReachTheFileOnlyWhenFlushed) {
    Preferences game(Dir());
    game.SetInt("Level", 1);
    game.Flush();
    game.SetInt("Level", 2);
    game.SetInt("Money", 10);
    // A second store on the same folder sees just what was flushed: Level is still 1 here, while
    // game holds 2 and an unsaved Money.
    EXPECT_EQ(Preferences(Dir()).Values(), (engine::PreferenceMap{{"Level", 1}}));
    game.Flush();
    EXPECT_FALSE(game.HasPendingChanges());
    EXPECT_EQ(Preferences(Dir()).Values(), (engine::PreferenceMap{{"Level", 2}, {"Money", 10}}));
}

TEST_F(PreferencesStore, StoredValuesOfUnsupportedTypesAreSkippedWithAWarning) {
    // The temporary is destroyed at the end of the statement, which saves Level and leaves a prefs
    // table for the raw INSERT below.
    Preferences(Dir()).SetInt("Level", 3);
    {
        engine::SqliteDatabase db;
        ASSERT_TRUE(db.Open(File()));
        // SQLite integers go up to 64 bits, so 4294967296, which is 2 to the power of 32, can be
        // stored but does not fit an int. With the blob and the NULL that makes three skipped rows
        // and three warnings.
        ASSERT_TRUE(
            db.Execute("INSERT INTO prefs VALUES ('Blob', x'00ff'), ('Nothing', NULL), ('Big', 4294967296)"));
    }
    engine::LogCapture log;
    Preferences prefs(Dir());
    EXPECT_EQ(prefs.Values(), (engine::PreferenceMap{{"Level", 3}}));
    EXPECT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Count("ignoring stored key"), 3u);
    EXPECT_TRUE(prefs.IsPersistent());
}

TEST_F(PreferencesStore, FailedFlushLogsOnceKeepsChangesAndRetries) {
    Preferences prefs(Dir());
    engine::LogCapture log;
    {
        // Another writer holding the file's write lock makes every save attempt fail at once.
        engine::SqliteDatabase other;
        ASSERT_TRUE(other.Open(File()));
        ASSERT_TRUE(other.Execute("BEGIN IMMEDIATE"));
        for (int frame = 1; frame <= 5; ++frame) {
            // A new value per frame gives each flush something to save, so the single log line
            // below stands for five failed attempts.
            prefs.SetInt("Level", frame);
            prefs.Flush();
        }
        EXPECT_TRUE(prefs.HasPendingChanges());
        EXPECT_EQ(log.Count("cannot save"), 1u);
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    // The other connection is gone with its block, and so is its lock. One flush now saves the
    // latest value, 5; the four earlier ones were overwritten in memory.
    prefs.Flush();
    EXPECT_FALSE(prefs.HasPendingChanges());
    EXPECT_TRUE(log.Contains("works again"));
    EXPECT_EQ(Preferences(Dir()).GetInt("Level"), 5);
}

// Each frame of the child raises Level, writes Check = 2 * Level and marks the frame seen, then reports
// the level once its flush returned. It plays until killed.
[[noreturn]] void PlayFramesUntilKilled(const fs::path& dir, int reportFd) {
    engine::Log::SetConsoleEnabled(false);
    Preferences prefs(dir);
    // _exit skips the exit handlers and stdio buffers that fork copied from the test runner, which
    // would otherwise run or print a second time.
    if (!prefs.IsPersistent()) _exit(2);
    // Carries on from the stored level, so a round that finds 413 starts at 414 and the Seen keys
    // stay without gaps across rounds.
    for (int level = prefs.GetInt("Level") + 1;; ++level) {
        prefs.SetInt("Level", level);
        prefs.SetInt("Check", 2 * level);
        prefs.SetInt(fmt::format("Seen{}", level), 1);
        prefs.Flush();
        // Has to follow the flush, since the parent takes a reported level as saved. A write this
        // small to a pipe is atomic, so a kill cannot leave half a number behind.
        if (write(reportFd, &level, sizeof level) != static_cast<ssize_t>(sizeof level)) _exit(3);
    }
}

// The next level the child reported, or nothing once it is gone or silent for long.
std::optional<int> ReadReport(int fd) {
    pollfd ready{fd, POLLIN, 0};
    // Gives up after 10 seconds of silence. When the child is gone, poll still returns at once,
    // and the read then yields 0 bytes, which also ends in nullopt.
    if (poll(&ready, 1, 10000) <= 0) return std::nullopt;
    int level = 0;
    if (read(fd, &level, sizeof level) != static_cast<ssize_t>(sizeof level)) return std::nullopt;
    return level;
}

TEST_F(PreferencesStore, SurvivesTheGameKilledInTheMiddleOfPlay) {
    // Several rounds, so a store left behind by a kill is itself played on and killed again.
    for (int round = 0; round < 3; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            PlayFramesUntilKilled(Dir(), pipeFds[1]);
        }
        // The parent's copy of the write end must go, or the pipe would never report its end and
        // the draining loop below would sit out the full poll timeout.
        close(pipeFds[1]);
        int reported = 0;
        int frames = 0;
        for (; frames < 300; ++frames) {
            const std::optional<int> level = ReadReport(pipeFds[0]);
            if (!level) break;
            reported = *level;
        }
        kill(child, SIGKILL);
        // Collects reports still waiting in the pipe after the kill. Without them, reported would
        // lag behind the store and the upper bound below would fail.
        for (std::optional<int> level; (level = ReadReport(pipeFds[0]));) reported = *level;
        close(pipeFds[0]);
        int status = 0;
        // Waits until the child is really gone, so that its locks on the store are released before
        // the store is opened here.
        waitpid(child, &status, 0);
        // Checked after the child is reaped and the pipe closed, so a failing round leaves neither
        // behind.
        ASSERT_EQ(frames, 300) << "the child stopped on its own, status " << status;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        engine::LogCapture log;
        Preferences prefs(Dir());
        EXPECT_TRUE(prefs.IsPersistent());
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
        EXPECT_TRUE(SetAsideFiles(Dir()).empty());
        const int level = prefs.GetInt("Level");
        // The frame in flight when the kill came may have committed too, but nothing beyond it.
        EXPECT_GE(level, reported);
        // If the last report was 412 and frame 413 was saved but not yet reported, the store holds
        // 413, which is still allowed; 414 is not.
        EXPECT_LE(level, reported + 1);
        // Level and Check are set before the same flush, so they must arrive together: 413 goes
        // with 826. Any other pair means that half a frame was saved.
        EXPECT_EQ(prefs.GetInt("Check"), 2 * level);
        int missing = 0;
        for (int seen = 1; seen <= level; ++seen)
            missing += prefs.HasKey(fmt::format("Seen{}", seen)) ? 0 : 1;
        EXPECT_EQ(missing, 0);
        // One Seen key per level, plus Level and Check: 413 levels make 415 entries.
        EXPECT_EQ(prefs.Values().size(), static_cast<std::size_t>(level) + 2);
    }
}

// --- a damaged store is set aside
// ------------------------------------------------------------------------------

TEST(PreferencesSetAside, MovesTheFileAndItsCompanionsUnderAFreshName) {
    TempFolder folder;
    const fs::path file = folder.Path() / "prefs.sqlite3";
    const std::vector<std::string> companions = {"-wal", "-shm"};
    std::vector<fs::path> asides;
    for (const std::string round : {"first", "second"}) {
        WriteFile(file, round);
        for (const std::string& suffix : companions) WriteFile(file.string() + suffix, round + suffix);
        std::error_code error;
        const fs::path aside = engine::SetAsideDatabaseFiles(file, error);
        ASSERT_FALSE(error) << error.message();
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(ReadFile(aside), round);
        for (const std::string& suffix : companions) {
            EXPECT_FALSE(fs::exists(file.string() + suffix));
            // Companions keep their suffix after the new name. SQLite finds a log by the
            // database's name plus "-wal", so the moved files still belong together.
            EXPECT_EQ(ReadFile(aside.string() + suffix), round + suffix);
        }
        asides.push_back(aside);
    }
    // Within the same second the second one must not land on the first.
    EXPECT_NE(asides[0], asides[1]);

    // The loop moved everything away, so this call has no file to move and must report that
    // through error and an empty path.
    std::error_code error;
    EXPECT_TRUE(engine::SetAsideDatabaseFiles(file, error).empty());
    EXPECT_TRUE(error);
}

struct DamageCase {
    const char* name;
    std::function<void(const fs::path& file)> damage;
};

// googletest finds this overload by argument-dependent lookup and prints the case's name instead
// of the struct's raw bytes.
void PrintTo(const DamageCase& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedStore : public PreferencesStore, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedStore, IsSetAsideAndTheGameStartsFromDefaults) {
    {
        Preferences prefs(Dir());
        // 400 values of 40 characters make over 16,000 bytes, so the table cannot fit in one
        // 4096-byte page and the file has a second page for OverwrittenPage to hit.
        for (int i = 0; i < 400; ++i) prefs.SetString(fmt::format("Key{}", i), std::string(40, 'v'));
    }
    GetParam().damage(File());
    // Read before the store is opened again, because opening moves this file away and puts a fresh
    // one in its place.
    const std::string damaged = ReadFile(File());

    engine::LogCapture log;
    {
        Preferences prefs(Dir());
        EXPECT_TRUE(prefs.IsPersistent());
        EXPECT_TRUE(prefs.Values().empty());
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains("was damaged")) << log.Lines().front();
        // Saved when the block ends, which shows that the replacement store accepts writes under
        // the original name.
        prefs.SetInt("Level", 2);
    }
    const std::vector<fs::path> aside = SetAsideFiles(Dir());
    ASSERT_FALSE(aside.empty());
    EXPECT_TRUE(std::regex_match(aside.front().filename().string(),
                                 std::regex(R"(prefs\.sqlite3\.corrupt-\d{8}-\d{6})")))
        << aside.front();
    EXPECT_TRUE(ReadFile(aside.front()) == damaged) << "the damaged file is kept as it was found";

    Preferences reopened(Dir());
    EXPECT_EQ(reopened.Values(), (engine::PreferenceMap{{"Level", 2}}));
    // The capture has been running since before the first opening, so a count still at 1 means the
    // replacement store opened without a message.
    EXPECT_EQ(log.Lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Preferences, DamagedStore,
    ::testing::Values(DamageCase{"GarbageFile",
                                 [](const fs::path& file) {
                                     // The text is 20 characters long, so the loop stops at 410
                                     // copies, 8200 bytes. None of it matches the header that a
                                     // SQLite file starts with.
                                     std::string garbage;
                                     while (garbage.size() < 8192) garbage += "this is no database ";
                                     WriteFile(file, garbage);
                                 }},
                      DamageCase{"OverwrittenPage",
                                 [](const fs::path& file) {
                                     // Opening for both reading and writing keeps the existing
                                     // content. The first page with its header stays intact, so
                                     // the file still looks like a database until the table is
                                     // read.
                                     std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
                                     out.seekp(4096);  // the second page: the table's root
                                     out << std::string(4096, '\xA5');
                                     out.close();
                                 }},
                      DamageCase{"TableOfAnotherShape",
                                 [](const fs::path& file) {
                                     // This file is a sound database whose prefs table has a
                                     // single column. The old file goes first, since CREATE TABLE
                                     // would fail on the existing prefs table, and the inner block
                                     // closes the connection before the test reads the bytes.
                                     fs::remove(file);
                                     {
                                         engine::SqliteDatabase db;
                                         db.Open(file);
                                         db.Execute(
                                             "CREATE TABLE prefs(name TEXT); INSERT INTO prefs VALUES ('x')");
                                     }
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// --- a store out of reach leaves the game in memory
// ----------------------------------------------------------

struct UnreachableCase {
    const char* name;
    // Returns the data folder to open, inside `temp`.
    std::function<fs::path(const fs::path& temp)> prepare;
    // Set for cases built from permission bits, which are skipped when those bits do not stop the
    // current user.
    bool reliesOnPermissions = false;
    int levelAtStart = 0;  // what the store held, if it can be read
};

void PrintTo(const UnreachableCase& unreachable, std::ostream* out) {
    *out << unreachable.name;
}

// Root, for one, writes through permission bits.
bool PermissionsStopWrites(const fs::path& temp) {
    const fs::path probe = temp / "probe";
    WriteFile(probe, "x");
    fs::permissions(probe, fs::perms::owner_read);
    // Tries the write instead of checking for root, so it covers whatever else lets a user past
    // the bits. Append mode is enough, since a refused open already leaves the stream not good.
    const bool stopped = !std::ofstream(probe, std::ios::app).good();
    // Works on a read-only file, because removal depends on the folder's permissions.
    fs::remove(probe);
    return stopped;
}

class UnreachableStore : public PreferencesStore, public ::testing::WithParamInterface<UnreachableCase> {};

TEST_P(UnreachableStore, GameKeepsItsValuesInMemoryWithOneError) {
    if (GetParam().reliesOnPermissions && !PermissionsStopWrites(Dir())) {
        GTEST_SKIP() << "permission bits do not stop this user's writes (running as root?)";
    }
    const fs::path dataDir = GetParam().prepare(Dir());
    // Created after prepare, which may open a store of its own, so that just the messages of the
    // store under test are counted.
    engine::LogCapture log;
    Preferences prefs(dataDir);
    EXPECT_FALSE(prefs.IsPersistent());
    // A store that can be read but not written still supplies its values: 3 for ReadOnlyStore. In
    // the other cases nothing can be read, and GetInt gives 0.
    EXPECT_EQ(prefs.GetInt("Level"), GetParam().levelAtStart);
    for (int frame = 1; frame <= 10; ++frame) {
        prefs.SetInt("Level", frame);
        prefs.SetString("LbPlayerName", "Runner");
        prefs.Flush();
    }
    EXPECT_EQ(prefs.GetInt("Level"), 10);
    EXPECT_EQ(prefs.GetString("LbPlayerName"), "Runner");
    // One line covers the opening and ten flushes together, so the flushes add no errors of their
    // own.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("kept in memory")) << log.Lines().front();
    EXPECT_TRUE(SetAsideFiles(Dir()).empty()) << "a store out of reach is not damaged";
}

// A regular file cannot have children, so creating the data folder fails even for root, and the
// case needs no permission check.
fs::path FolderUnderARegularFile(const fs::path& temp) {
    WriteFile(temp / "blocker", "x");
    return temp / "blocker" / "data";
}

// The store's own file name is taken by a folder, which cannot be opened as a database whatever
// the permissions are.
fs::path StorePathIsAFolder(const fs::path& temp) {
    fs::create_directories(temp / "data" / Preferences::kFileName);
    return temp / "data";
}

fs::path ReadOnlyFolder(const fs::path& temp) {
    fs::create_directory(temp / "data");
    // 0555 allows listing and entering but not adding entries, so the store's file cannot be
    // created.
    fs::permissions(temp / "data", fs::perms(0555));
    return temp / "data";
}

fs::path ReadOnlyStoreHoldingLevel3(const fs::path& temp) {
    // The temporary creates the store and saves Level as it is destroyed. That has to come before
    // the file is made read-only, or there would be nothing to read back.
    Preferences(temp / "data").SetInt("Level", 3);
    fs::permissions(temp / "data" / Preferences::kFileName, fs::perms(0444));
    return temp / "data";
}

// The two cases that pass true depend on permission bits; the last also expects to start at level
// 3.
INSTANTIATE_TEST_SUITE_P(
    Preferences, UnreachableStore,
    ::testing::Values(UnreachableCase{"FolderUnderARegularFile", FolderUnderARegularFile},
                      UnreachableCase{"StorePathIsAFolder", StorePathIsAFolder},
                      UnreachableCase{"ReadOnlyFolder", ReadOnlyFolder, true},
                      UnreachableCase{"ReadOnlyStore", ReadOnlyStoreHoldingLevel3, true, 3}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
