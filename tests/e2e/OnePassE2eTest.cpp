/*
 * Places road objects in one character's lane and checks that passing each of them changes the
 * money, the cubes and the hit events exactly once. A Course lists its stops with the totals
 * expected after each, and the parameterized test turns it into a straight level and a script that
 * dumps the state between stops. Afterwards it walks the dumps in order and assigns each hit event
 * to a stop by its time. A separate test covers gates with a random value over several seeds.
 */
#include "RunnerProcess.h"

#include <sstream>

namespace {

using e2e::Placed;

// One road object in a character's lane and what that character holds once it has passed.
struct Stop {
    const char* what;
    nlohmann::json record;  // placed at the lane's x and the stop's z by the course
    // The total held after this stop, not the change it makes, so moving or adding a stop alters
    // the figures of those after it.
    int money;
    // Written out rather than worked out from the money, because it isn't a plain tenth in each
    // row: 65 goes with 7 cubes.
    int cubes;
    // Null means that the pass must send no hit event at all.
    const char* hit = nullptr;  // the character_hit item the pass sends
};

// The zero coordinates are placeholders; the course test overwrites the position of every stop.
Stop Object(const char* what, int prefab, int type, int money, int cubes, const char* hit = nullptr) {
    return {what, Placed(prefab, 0.0f, 0.0f, type), money, cubes, hit};
}

// In GateChain colType 0 adds, 1 subtracts, 2 multiplies and 3 divides by `val`. `val2` stays 0
// here and matters for the random gate, which builds its own record.
Stop Gate(const char* what, int colType, int val, int money, int cubes) {
    nlohmann::json record = Placed(13, 0.0f, 0.0f, 5);
    record["mathColData"] = {{"colType", colType}, {"val", val}, {"val2", 0}};
    return {what, record, money, cubes};
}

struct Course {
    const char* name;
    const char* runner;  // "beauty" or "thief"
    float speed;
    bool wide;  // a drag first spreads the couple to the road's edges
    std::vector<Stop> stops;
};

void PrintTo(const Course& course, std::ostream* out) {
    *out << course.name;
}

// Stop i stands at 30 + 12 * i, and its dump is taken 6 units later: at 36 for the first stop, 48
// for the second.
constexpr float kFirstStop = 30.0f;
constexpr float kStopSpacing = 12.0f;

// Every kind of road object, in the order a money-losing pass finds money to lose.
std::vector<Stop> EveryKindForTheBeauty() {
    // The changes behind these totals are +150, +100, -100, +150, 0, +10 and three times -100. The
    // pile and the guard come first so that the safe has a full 100 to take.
    return {Object("pile", 18, 6, 150, 15),         Object("guard", 10, 0, 250, 25),
            Object("safe", 11, 1, 150, 15, "safe"), Object("civilian", 102, 2, 300, 30),
            Object("bag", 12, 3, 300, 30),          Object("money", 16, 4, 310, 31),
            Object("box", 14, 7, 210, 21, "box"),   Object("second box", 14, 7, 110, 11, "box"),
            Object("hand", 15, 7, 10, 1, "box")};
}

// The same objects in the same order, but here the guard takes 100 and sends the hit, while the
// safe pays 300. The bag, worth nothing to the beauty, adds 50.
std::vector<Stop> EveryKindForTheThief() {
    return {Object("pile", 18, 6, 150, 15),       Object("guard", 10, 0, 50, 5, "guard"),
            Object("safe", 11, 1, 450, 45),       Object("civilian", 102, 2, 600, 60),
            Object("bag", 12, 3, 650, 65),        Object("money", 16, 4, 660, 66),
            Object("box", 14, 7, 560, 56, "box"), Object("second box", 14, 7, 460, 46, "box"),
            Object("hand", 15, 7, 360, 36, "box")};
}

// +50, x3, -20, /2 from nothing: 50, 150, 130, 65.
std::vector<Stop> GateChain() {
    return {Gate("+50", 0, 50, 50, 5), Gate("x3", 2, 3, 150, 15), Gate("-20", 1, 20, 130, 13),
            Gate("/2", 3, 2, 65, 7)};
}

class OnePassE2e : public e2e::RunnerTest {
  protected:
    // The pointer refers into `dump`, so it is valid no longer than the dump itself. An unknown
    // name fails the test and returns null.
    static const nlohmann::json* Character(const nlohmann::json& dump, const std::string& name) {
        for (const auto& c : dump["characters"]) {
            if (c["name"] == name) return &c;
        }
        ADD_FAILURE() << "no " << name << " in the dump";
        return nullptr;
    }
    std::string DumpLine(const std::string& name) const { return "dump " + (Dir() / name).string() + "\n"; }
};

// Kept apart from OnePassE2e so that the random gate can use that fixture in a plain TEST_F,
// without a parameter.
class OnePassCourses : public OnePassE2e, public testing::WithParamInterface<Course> {};

TEST_P(OnePassCourses, EachPassCountsOnce) {
    const Course& course = GetParam();
    const bool beauty = std::string(course.runner) == "beauty";
    // The beauty runs on the positive side and the thief on the negative one: a wide thief course
    // puts its objects at x = -2.4.
    const float lane = (beauty ? 1.0f : -1.0f) * (course.wide ? 2.4f : 1.0f);
    nlohmann::json records = nlohmann::json::array();
    for (std::size_t i = 0; i < course.stops.size(); ++i) {
        nlohmann::json record = course.stops[i].record;
        record["TransformData"]["Position"] = {lane, 0.0f, kFirstStop + kStopSpacing * static_cast<float>(i)};
        records.push_back(record);
    }
    // Nine stops give a road of 30 + 108 + 10 = 148. The last object stands at 126 and its dump is
    // taken at 132, well before the end.
    const float length = kFirstStop + kStopSpacing * static_cast<float>(course.stops.size()) + 10.0f;
    const std::string levels = WriteStraightLevel(records, length);
    const auto remote = WriteFile("remote.json", nlohmann::json{{"player_speed", course.speed}}.dump());

    std::ostringstream script;
    script << "frames 2\nclick TapToStartButton\n";
    // The drag comes before the first object at 30, so the couple is already spread when the stops
    // begin.
    if (course.wide) script << "drag 100 300 500 300 0.3\nframes 2\n" << DumpLine("spread.json");
    for (std::size_t i = 0; i < course.stops.size(); ++i) {
        // Half way to the next object: this one is behind the couple, the next not yet reached.
        script << "until player.distanceTravelled > "
               << kFirstStop + kStopSpacing * (static_cast<float>(i) + 0.5f) << " 30\n"
               << DumpLine("stop" + std::to_string(i) + ".json");
    }
    // Runs without the built-in player: nothing steers after the start and the optional drag, so
    // both characters keep their lanes.
    const auto run = RunScript(script.str(), levels + " --remote-config " + remote.string());
    ASSERT_EQ(run.exitCode, 0) << run.Stderr();

    const std::string other = beauty ? "thief" : "beauty";
    if (course.wide) {
        const auto spread = ReadJson(Dir() / "spread.json");
        // A character outside its lane would miss the objects and fail stop after stop, so the
        // test ends here instead.
        ASSERT_NEAR((*Character(spread, course.runner))["position"][0].get<float>(), lane, 0.05f);
        ASSERT_NEAR((*Character(spread, other))["position"][0].get<float>(), -lane, 0.05f);
    }
    const auto hits = EventsNamed("character_hit");
    double since = 0.0;
    std::size_t hitStops = 0;
    for (std::size_t i = 0; i < course.stops.size(); ++i) {
        const Stop& stop = course.stops[i];
        SCOPED_TRACE(std::string(course.runner) + " after the " + stop.what);
        const auto dump = ReadJson(Dir() / ("stop" + std::to_string(i) + ".json"));
        const nlohmann::json* runner = Character(dump, course.runner);
        ASSERT_TRUE(runner);
        EXPECT_EQ((*runner)["money"], stop.money);
        EXPECT_EQ((*runner)["cubes"], stop.cubes);
        // No loss is larger than what the runner holds, so the wallet is the runner's money.
        EXPECT_EQ(dump["wallet"], stop.money);
        EXPECT_EQ((*Character(dump, other))["money"], 0) << "the other lane's character meets nothing";

        const double until = dump["time"];
        std::vector<std::string> items;
        for (const auto& hit : hits) {
            const double at = hit["time"];
            // The interval excludes its start and includes its end, so a hit at the exact time of
            // a dump belongs to one stop, not two.
            if (at > since && at <= until) items.push_back(hit["params"]["item"]);
        }
        // Comparing the whole list also catches a second hit from the same object.
        EXPECT_EQ(items, stop.hit ? std::vector<std::string>{stop.hit} : std::vector<std::string>{});
        since = until;
        if (stop.hit) ++hitStops;
    }
    // Catches hits that fall outside all the intervals, such as one after the last dump.
    EXPECT_EQ(hits.size(), hitStops);
}

// The speeds run from 3 to 15 because a faster couple covers more road per frame, and an object
// must still count once, neither skipped nor repeated.
INSTANTIATE_TEST_SUITE_P(
    Courses, OnePassCourses,
    testing::Values(Course{"EveryKindBeauty", "beauty", 6.0f, false, EveryKindForTheBeauty()},
                    Course{"EveryKindThief", "thief", 6.0f, false, EveryKindForTheThief()},
                    Course{"EveryKindThiefFast", "thief", 15.0f, false, EveryKindForTheThief()},
                    Course{"EveryKindBeautyWideSlow", "beauty", 3.0f, true, EveryKindForTheBeauty()},
                    Course{"GatesBeautySlow", "beauty", 3.0f, false, GateChain()},
                    Course{"GatesThiefFast", "thief", 15.0f, false, GateChain()},
                    Course{"GatesBeautyWideFast", "beauty", 15.0f, true, GateChain()},
                    Course{"GatesThiefWideSlow", "thief", 3.0f, true, GateChain()}),
    [](const testing::TestParamInfo<Course>& info) { return std::string(info.param.name); });

// A random gate ?40..60 draws once: a gain from 40 to 59, whatever the seed.
TEST_F(OnePassE2e, ARandomGateDrawsOnceWithinItsRange) {
    // x = 1 is the beauty's lane when the couple isn't spread.
    nlohmann::json gate = Placed(13, 1.0f, kFirstStop, 5);
    gate["mathColData"] = {{"colType", 4}, {"val", 40}, {"val2", 60}};
    const std::string levels = WriteStraightLevel(nlohmann::json::array({gate}), 60.0f);
    for (int seed : {1, 2, 3, 4}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Clears what the previous seed's run stored, so the wallet starts empty and can equal
        // this run's money.
        std::filesystem::remove_all(Dir() / "data");
        const auto run =
            RunScript("frames 2\nclick TapToStartButton\nuntil player.distanceTravelled > 40 20\n",
                      levels + " --seed " + std::to_string(seed));
        ASSERT_EQ(run.exitCode, 0) << run.Stderr();
        const auto dump = ReadJson(DumpFile());
        const int money = (*Character(dump, "beauty"))["money"];
        EXPECT_GE(money, 40);
        // This also rules out a second draw: two gains of at least 40 would come to 80 or more.
        EXPECT_LT(money, 60);
        EXPECT_EQ(dump["wallet"], money);
        // Integer division drops the remainder, so 47 money means 4 cubes.
        EXPECT_EQ((*Character(dump, "beauty"))["cubes"], money / 10);
    }
}

}  // namespace
