#include "RunnerProcess.h"

#include "engine/graphics/Bitmap.h"

#include <fstream>

namespace {

// Platforms sit just below the road's surface, the couple half a unit above it.
nlohmann::json Placed(int prefab, float x, float z, int type = -1) {
    const float y = prefab == 1 ? 0.5f : (prefab == 4 ? -0.05f : 0.0f);
    nlohmann::json record{{"PrefabID", prefab},
                          {"TransformData",
                           {{"CachePosition", true},
                            {"CacheRotation", true},
                            {"CacheScale", false},
                            {"Position", {x, y, z}},
                            {"Rotation", {0, 0, 0, 1}},
                            {"Scale", {0, 0, 0}}}}};
    if (type >= 0) record["collectableData"] = {{"type", type}};
    return record;
}

// A straight test road: money down the middle, a guard in the beauty's lane and a
// safe in the thief's. Nobody steers, so each character meets only its own object.
class RoadObjectsE2e : public e2e::RunnerTest {
  protected:
    RoadObjectsE2e() {
        std::filesystem::create_directories(Dir() / "levels");
        nlohmann::json records = nlohmann::json::array({Placed(1, 0, 8)});
        for (int z = 0; z < 80; z += 10) records.push_back(Placed(4, 0, static_cast<float>(z) + 5.0f));
        records.push_back(Placed(16, 0, 18, 4));      // money pick-up, between the two
        records.push_back(Placed(10, 1.0f, 30, 0));   // guard: the beauty's side
        records.push_back(Placed(11, -1.0f, 42, 1));  // safe: the thief's side
        records.push_back(Placed(5, 0, 75));
        const nlohmann::json level{
            {"LevelID", 1},
            {"CapturedDatas", records},
            {"pathPointsData", {{"points", {{0, 0, 0}, {0, 0, 25}, {0, 0, 55}, {0, 0, 80}}}}}};
        std::ofstream(Dir() / "levels" / "level_1.json") << level.dump();
    }
    std::string Args() const { return "--levels-dir " + (Dir() / "levels").string(); }
    static int Money(const nlohmann::json& dump, const char* name) {
        for (const auto& c : dump["characters"]) {
            if (c["name"] == name) return c["money"];
        }
        return -1;
    }
};

TEST_F(RoadObjectsE2e, EachCharacterGainsFromItsOwnObjectAndTheWalletFollows) {
    const std::string at = (Dir() / "").string();
    const auto run = RunScript(
        "frames 2\nclick TapToStartButton\n"
        "until player.distanceTravelled > 25 10\ndump " +
            at +
            "guard.json\n"
            "until player.distanceTravelled > 38 10\ndump " +
            at +
            "safe.json\n"
            "until player.distanceTravelled > 50 10\n",
        Args());
    ASSERT_EQ(run.exitCode, 0) << run.Stderr();
    const auto beforeGuard = ReadJson(Dir() / "guard.json");
    const auto beforeSafe = ReadJson(Dir() / "safe.json");
    const auto end = ReadJson(DumpFile());

    EXPECT_EQ(Money(beforeGuard, "beauty"), 0) << "the pick-up in the middle passes between them";
    EXPECT_EQ(Money(beforeGuard, "thief"), 0);
    EXPECT_GT(Money(beforeSafe, "beauty"), 0) << "the guard is charmed by the beauty";
    EXPECT_EQ(Money(beforeSafe, "thief"), 0);
    EXPECT_EQ(Money(end, "beauty"), Money(beforeSafe, "beauty"));
    EXPECT_GT(Money(end, "thief"), 0) << "the thief opens the safe";
    EXPECT_EQ(end["wallet"], Money(end, "beauty") + Money(end, "thief"));
}

TEST_F(RoadObjectsE2e, OffscreenShotShowsTheObjectsAhead) {
    WriteFile("shot.txt", "frames 3\nscreenshot objects.png\n");
    const auto run = Run("--offscreen " + Args() + " --script " + (Dir() / "shot.txt").string() +
                         " --screenshot-dir " + Dir().string());
    if (run.exitCode == 1 && run.StderrContains("No window or GL context")) GTEST_SKIP() << "no GL here";
    ASSERT_EQ(run.exitCode, 0) << run.Stderr();
    const auto shot = engine::Bitmap::LoadPng((Dir() / "objects.png").string());
    ASSERT_TRUE(shot);
    // Up the road from the couple: the guard's navy uniform, right of the centre line,
    // and the green notes of the pick-up on it.
    int navy = 0, green = 0;
    for (int y = 300; y < 440; ++y) {
        for (int x = 230; x < 320; ++x) {
            const glm::u8vec4 p = shot->Pixel(x, y);
            if (p.b > p.r + 30 && p.r < 60 && p.g < 80) ++navy;
            if (p.g > p.r + 60 && p.g > p.b + 40) ++green;
        }
    }
    EXPECT_GT(navy, 20) << "the guard";
    EXPECT_GT(green, 10) << "the money pick-up";
}

}  // namespace
