#include "RunnerProcess.h"

#include "engine/graphics/Bitmap.h"

namespace {

using e2e::Placed;

// A straight test road: money down the middle, a guard in the beauty's lane and a
// safe in the thief's. Nobody steers, so each character meets only its own object.
class RoadObjectsE2e : public e2e::RunnerTest {
  protected:
    RoadObjectsE2e()
        : m_levels(WriteStraightLevel({Placed(16, 0, 18, 4),       // money pick-up, between the two
                                       Placed(10, 1.0f, 30, 0),    // guard: the beauty's side
                                       Placed(11, -1.0f, 42, 1)},  // safe: the thief's side
                                      80.0f)) {}
    const std::string& Args() const { return m_levels; }
    static int Money(const nlohmann::json& dump, const char* name) {
        for (const auto& c : dump["characters"]) {
            if (c["name"] == name) return c["money"];
        }
        return -1;
    }

  private:
    std::string m_levels;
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
    for (int y = 360; y < 530; ++y) {
        for (int x = 240; x < 320; ++x) {
            const glm::u8vec4 p = shot->Pixel(x, y);
            if (p.b > p.r + 30 && p.r < 60 && p.g < 80) ++navy;
            if (p.g > p.r + 60 && p.g > p.b + 40) ++green;
        }
    }
    EXPECT_GT(navy, 20) << "the guard";
    EXPECT_GT(green, 10) << "the money pick-up";
}

}  // namespace
