/*
 * Starts the game executable on broken or extreme input, one row of kCases per run, and checks
 * that it ends with the expected exit code and names the fault in its log. A row's prepare step
 * writes the files into the test's folder and returns the command-line arguments. It may also
 * change the fixture's launcher and dumpFile, so it has to finish before the run starts. The test
 * then searches stderr for the row's fragment and for sanitizer reports, and reads the state dump
 * for rows that carry a check.
 */
#include "e2e/RunnerProcess.h"
#include "engine/storage/Preferences.h"

#include <unistd.h>

#include <climits>
#include <fstream>
#include <functional>

namespace e2e {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kLevels = fs::path(COUPLE_RUNNER_CONTENT_DIR) / "data" / "levels";

// Declared ahead because the two types need each other: Hostile's prepare takes the fixture, and
// the fixture derives from WithParamInterface<Hostile>.
class HostileInput;

// One hostile input: what it writes and how the executable is started on it, then what must follow.
struct Hostile {
    const char* name;
    std::function<std::string(HostileInput&)> prepare;  // the arguments after --data-dir
    // The rows expect 0 where the game carries on despite the input and 2 where it refuses to run.
    int exitCode;
    const char* line;  // a fragment of the clear line that names the fault
    bool once = true;  // that line is logged exactly once
    // Without a check the dump is never read, so such a row doesn't prove that one was written.
    std::function<void(const json& dump)> check = nullptr;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Hostile's namespace;
// otherwise failures would show the struct as raw bytes.
void PrintTo(const Hostile& hostile, std::ostream* out) {
    *out << hostile.name;
}

class HostileInput : public RunnerTest, public testing::WithParamInterface<Hostile> {
  public:
    // Passes DumpFile(), not the dumpFile member: a case that moves its dump must build its own
    // arguments, as ReadOnlyStoreHolding2460 does.
    std::string Autoplay(double seconds) const {
        return "--headless --autoplay --max-seconds " + std::to_string(seconds) + " --dump-state '" +
               DumpFile().string() + "'";
    }
    std::string Script(const std::string& text) {
        return "--headless --script '" + WriteFile("script.txt", text).string() + "' --dump-state '" +
               DumpFile().string() + "'";
    }
    std::string Remote(const std::string& text) {
        return "--remote-config '" + WriteFile("remote.json", text).string() + "'";
    }
    // The shipped level `id` changed by `edit`, alone in a folder; returns its --levels-dir.
    std::string Level(int id, const std::function<void(json&)>& edit, const std::string& folder = "levels") {
        const fs::path name = "level_" + std::to_string(id) + ".json";
        // The edit works on a parsed copy, so the shipped file stays as it is.
        json level = ReadJson(kLevels / name);
        edit(level);
        fs::create_directories(Dir() / folder);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the executable starts.
        std::ofstream(Dir() / folder / name) << level.dump();
        return "--levels-dir '" + (Dir() / folder).string() + "'";
    }
    using RunnerTest::Dir;
    using RunnerTest::DumpFile;
    using RunnerTest::WriteFile;
    std::string launcher;            // set by cases that must run as another user
    fs::path dumpFile = DumpFile();  // where the run writes its dump
};

// Returns text such as "[[[]]]" for a depth of 3; the callers splice it into larger documents.
std::string Nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

// Returns a reference into `level`, so the caller edits the document in place. With no player the
// test is marked failed and `level` itself is returned, just to have something to refer to.
json& PlayerRecord(json& level) {
    for (json& record : level["CapturedDatas"]) {
        if (record["PrefabID"] == 1) return record;
    }
    ADD_FAILURE() << "the shipped level has no player";
    return level;
}

// Copies the records to keep into a new array, which avoids erasing from the array while walking
// it.
void RemovePlayer(json& level) {
    json kept = json::array();
    for (json& record : level["CapturedDatas"])
        if (record["PrefabID"] != 1) kept.push_back(record);
    level["CapturedDatas"] = kept;
}

void ExpectDefaultSpeed(const json& dump) {
    EXPECT_FLOAT_EQ(dump["remote"]["player_speed"].get<float>(), 6.0f);
}

void ExpectFinished(const json& dump) {
    EXPECT_TRUE(dump["finishLineReached"]) << "the couple runs the level at the default speed";
    EXPECT_GT(dump["wallet"].get<int>(), 0);
}

// A store in write-ahead-log mode whose log still holds the wallet, made read-only as a whole: the
// state a phone leaves when its storage turns read-only after the game was killed.
std::string ReadOnlyStoreHolding2460(HostileInput& t) {
    const fs::path live = t.Dir() / "live";
    const fs::path data = t.Dir() / "data";
    {
        // The files are copied while `prefs` is still open: closing the last connection to a
        // write-ahead-log database normally merges the log into the main file and deletes it, and
        // the case needs the value still in the log.
        engine::Preferences prefs(live);
        prefs.SetInt("Money", 2460);
        prefs.Flush();
        fs::create_directories(data);
        for (const char* suffix : {"", "-wal"}) {
            const std::string file = std::string(engine::Preferences::kFileName) + suffix;
            fs::copy_file(live / file, data / file);
            fs::permissions(data / file, fs::perms(0444));
        }
    }
    // Locked after the copies are in place, since an ordinary user could not create files in it
    // afterwards.
    fs::permissions(data, fs::perms(0555));
    // The other user must be able to pass through the test folder to reach `data` and `out`.
    fs::permissions(t.Dir(), fs::perms(0755));
    fs::create_directories(t.Dir() / "out");
    fs::permissions(t.Dir() / "out", fs::perms(0777));
    // Root writes through permission bits; the game then runs as nobody.
    if (::geteuid() == 0) t.launcher = "setpriv --reuid 65534 --regid 65534 --clear-groups";
    // The test folder stays writable by its owner alone, so the dump goes to the open `out` folder
    // and the test has to read it from there.
    t.dumpFile = t.Dir() / "out" / "dump.json";
    return "--headless --max-seconds 0.1 --dump-state '" + t.dumpFile.string() + "'";
}

// Each name becomes part of a test name, so it must be unique and made of letters and digits.
const Hostile kCases[] = {
    {"RemoteFileNestedDeep",
     [](HostileInput& t) {
         // A parser that recursed once per bracket would need 200,000 nested calls here; the limit
         // in the expected line is 64.
         return t.Remote("{\"player_speed\": " + Nested(200000) + "}") + " " + t.Autoplay(1);
     },
     0, "nests deeper than 64 levels", true, ExpectDefaultSpeed},
    {"ScriptRemoteLineNestedDeep",
     [](HostileInput& t) { return t.Script("remote player_speed " + Nested(200000) + "\n"); }, 2, "line 1 '",
     true},
    {"JumpDataNestedDeep",
     [](HostileInput& t) {
         // Writes level 1 unchanged, which also creates the folder that the broken level 3 goes
         // into.
         const std::string levels = t.Level(1, [](json&) {});
         // Written by hand: the library refuses to build a document this deep.
         std::ofstream(t.Dir() / "levels" / "level_3.json")
             << "{\"LevelID\": 3, \"CapturedDatas\": [{\"PrefabID\": 20, \"JumpAreaData\": {\"Destination\": "
             << Nested(200000) << "}}]}";
         return levels + " " + t.Autoplay(1);
     },
     0, "level_3.json' nests deeper than 64 levels", true},
    {"RoadPointsFarApart",
     [](HostileInput& t) {
         return t.Level(1,
                        [](json& level) {
                            level["pathPointsData"]["points"][3] = {0, 0, 1e30};
                        }) +
                " " + t.Autoplay(2);
     },
     0, "lies beyond 100000", true},
    {"CoupleFarAway",
     [](HostileInput& t) {
         return t.Level(1,
                        [](json& level) {
                            // 3e38 still fits a float, whose largest value is about 3.4e38, but
                            // squaring it for a distance would overflow to infinity.
                            PlayerRecord(level)["TransformData"]["Position"] = {3e38, 0, 3e38};
                        }) +
                " " + t.Autoplay(2);
     },
     2, "TransformData.Position is not [x, y, z] within 100000", true},
    {"SpeedBeyondFloat",
     [](HostileInput& t) { return t.Remote(R"({"player_speed": 1e39})") + " " + t.Autoplay(60); }, 0,
     "Remote value \"player_speed\" = 1e+39", true,
     [](const json& dump) {
         // 1e39 is beyond the float range, so the default speed must stay in force and still bring
         // the couple to the finish.
         ExpectDefaultSpeed(dump);
         ExpectFinished(dump);
     }},
    {"NegativeSpeed",
     [](HostileInput& t) { return t.Remote(R"({"player_speed": -5})") + " " + t.Autoplay(60); }, 0,
     "Remote value \"player_speed\" = -5", true, ExpectFinished},
    {"GatesAtIntMin",
     [](HostileInput& t) {
         return t.Level(11,
                        [](json& level) {
                            level["LevelID"] = 1;  // the first in the built-in order
                            for (json& record : level["CapturedDatas"]) {
                                // Without this test, operator[] would add the missing key and turn
                                // every record into one with gate data.
                                if (!record.contains("mathColData")) continue;
                                // Negating INT_MIN or adding to INT_MAX overflows an int; a
                                // wrapped sum could show up below as negative money.
                                record["mathColData"]["val"] = INT_MIN;
                                record["mathColData"]["val2"] = INT_MAX;
                            }
                        }) +
                " " + t.Autoplay(60);
     },
     0, "needs a value of at least", false,
     [](const json& dump) {
         EXPECT_GE(dump["wallet"].get<int>(), 0);
         for (const json& character : dump["characters"]) EXPECT_GE(character["money"].get<int>(), 0);
     }},
    {"StoredLevelAtIntMax",
     [](HostileInput& t) {
         // The temporary is destroyed at the end of this statement, so the store is closed before
         // the game opens it.
         engine::Preferences(t.Dir() / "data").SetInt("Level", INT_MAX);
         return t.Autoplay(2);
     },
     0, "Stored \"Level\" 2147483647 is out of range", true,
     [](const json& dump) { EXPECT_EQ(dump["level"]["number"], 10'000'001); }},
    {"WaitOf1e18", [](HostileInput& t) { return t.Script("frames 1\nwait 1e18\n"); }, 2, "line 2 'wait 1e18'",
     true},
    {"WaitOf1e300", [](HostileInput& t) { return t.Script("wait 1e300\n"); }, 2, "line 1 'wait 1e300'", true},
    {"DragOf1e300", [](HostileInput& t) { return t.Script("drag 10 10 20 20 1e300\n"); }, 2, "line 1 'drag",
     true},
    {"DragTo1e300", [](HostileInput& t) { return t.Script("drag 10 10 1e300 20 1\n"); }, 2, "line 1 'drag",
     true},
    {"UntilOf1e300", [](HostileInput& t) { return t.Script("until gameState == Ingame 1e300\n"); }, 2,
     "line 1 'until", true},
    {"FramesBeyondTenMillion", [](HostileInput& t) { return t.Script("frames 10000001\n"); }, 2,
     "line 1 'frames", true},
    {"ReadOnlyWalStore", ReadOnlyStoreHolding2460, 0, "kept in memory for this session", true,
     [](const json& dump) { EXPECT_EQ(dump["wallet"], 2460) << "what the store holds is loaded"; }},
    {"LevelWithoutPlayer", [](HostileInput& t) { return t.Level(1, RemovePlayer) + " " + t.Autoplay(5); }, 2,
     "Level 1 (level_1.json) has no player; it cannot be played", true,
     [](const json& dump) {
         EXPECT_EQ(dump["levelFault"], "Level 1 (level_1.json) has no player; it cannot be played");
     }},
    {"EmptyLevelsFolder",
     [](HostileInput& t) {
         // The folder exists but is empty, which is a different case from a path that doesn't
         // exist.
         fs::create_directories(t.Dir() / "none");
         return "--levels-dir '" + (t.Dir() / "none").string() + "' " + t.Autoplay(5);
     },
     2, "No level to play", true},
    {"MegabyteScriptLine", [](HostileInput& t) { return t.Script(std::string(1 << 20, 'x') + "\n"); }, 2,
     "line 1 'xxx", true},
};

TEST_P(HostileInput, GivesItsClearLineAndNoCrash) {
    const Hostile& c = GetParam();
    // Kept apart from the Run call because prepare may set `launcher`, which that call passes on.
    const std::string arguments = c.prepare(*this);
    const RunResult run = Run(arguments, launcher);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.Stderr().substr(0, 4000);
    // Counts the lines that contain the fragment, so a fault logged again on each frame fails a
    // row that expects it once.
    const auto naming =
        std::count_if(run.stderrLines.begin(), run.stderrLines.end(),
                      [&](const std::string& l) { return l.find(c.line) != std::string::npos; });
    if (c.once)
        EXPECT_EQ(naming, 1) << run.Stderr().substr(0, 4000);
    else
        EXPECT_GE(naming, 1) << run.Stderr().substr(0, 4000);
    for (const std::string& line : run.stderrLines) {
        // Quoting the megabyte script line in full would take over a million characters; 1000
        // leaves room for the message around the quoted part.
        EXPECT_LT(line.size(), 1000u) << "an error line quotes at most 200 characters of the input";
        // These are the words of sanitizer reports. Undefined-behaviour checks can report and
        // carry on, so the exit code alone might not reveal them.
        EXPECT_EQ(line.find("runtime error"), std::string::npos) << line;
        EXPECT_EQ(line.find("Sanitizer"), std::string::npos) << line;
    }
    if (c.check) {
        const json dump = ReadJson(dumpFile);
        // Stops here if there is no dump, because the checks index into it as an object.
        ASSERT_TRUE(dump.is_object()) << "the run wrote its dump";
        c.check(dump);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, HostileInput, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
