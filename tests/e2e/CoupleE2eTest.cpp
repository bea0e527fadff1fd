#include "RunnerProcess.h"

#include "engine/graphics/Bitmap.h"
#include "engine/path/BezierPath.h"
#include "engine/path/VertexPath.h"
#include "game/core/level/LevelJson.h"

#include <fstream>

namespace {

glm::vec3 Vec3(const nlohmann::json& j) {
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

// The couple on the shipped level 1, through the executable.
class CoupleE2e : public e2e::RunnerTest {
  protected:
    std::string Dump(const char* name) const { return "dump " + (Dir() / name).string() + "\n"; }
    static glm::vec3 Character(const nlohmann::json& dump, const char* name) {
        for (const auto& c : dump["characters"]) {
            if (c["name"] == name) return Vec3(c["position"]);
        }
        ADD_FAILURE() << "no " << name;
        return glm::vec3(0.0f);
    }
};

TEST_F(CoupleE2e, FollowsTheCurvedRoadAndADragSpreadsThePairEvenly) {
    const auto run = RunScript("frames 2\nclick TapToStartButton\nwait 1\n" + Dump("a.json") +
                               "drag 270 400 230 400 0.25\nframes 2\n" + Dump("b.json") + "wait 5\n");
    ASSERT_EQ(run.exitCode, 0) << run.Stderr();
    const auto a = ReadJson(Dir() / "a.json");
    const auto b = ReadJson(Dir() / "b.json");
    const auto end = ReadJson(DumpFile());
    EXPECT_TRUE(a["player"]["isPath"]);
    EXPECT_TRUE(a["player"]["isMoving"]);

    // The group rides the road of level 1: on its point at the distance travelled.
    const auto level = game::LoadLevelFile(COUPLE_RUNNER_CONTENT_DIR "/data/levels/level_1.json");
    ASSERT_TRUE(level);
    const engine::VertexPath road{engine::BezierPath(level->pathPointsData)};
    const float travelled = end["player"]["distanceTravelled"];
    EXPECT_GT(travelled, 30.0f);
    const glm::vec3 onRoad = road.GetPointAtDistance(travelled, engine::EndOfPathInstruction::Stop);
    const glm::vec3 player = Vec3(end["player"]["position"]);
    EXPECT_LT(glm::distance(glm::vec2(player.x, player.z), glm::vec2(onRoad.x, onRoad.z)), 0.2f);
    EXPECT_GT(std::abs(onRoad.x), 0.3f)
        << "the check stands where level 1's gentle S has bent away from x = 0";

    // Equal and opposite: the pair's midpoint stays on the group while its spread changes.
    for (const auto* dump : {&a, &b}) {
        const glm::vec3 mid = (Character(*dump, "beauty") + Character(*dump, "thief")) * 0.5f;
        EXPECT_LT(glm::distance(mid, Vec3((*dump)["player"]["position"])), 0.05f);
    }
    const float before = glm::distance(Character(a, "beauty"), Character(a, "thief"));
    const float after = glm::distance(Character(b, "beauty"), Character(b, "thief"));
    EXPECT_GT(std::abs(after - before), 0.5f) << before << " -> " << after;
}

TEST_F(CoupleE2e, KeysPlayAsAFingerDoes) {
    // Space taps the start; a held right arrow drags right, moving the beauty out as far as a
    // finger dragging for as long would (a tenth of the screen's width a second); a held A drags her back.
    const auto run = RunScript("frames 2\nkey SPACE\nframes 3\n" + Dump("started.json") + "wait 1\n" +
                               Dump("a.json") + "keydown RIGHT\nwait 0.15\nkeyup RIGHT\nframes 3\n" +
                               Dump("b.json") + "keydown A\nwait 0.15\nkeyup A\nframes 3\n");
    ASSERT_EQ(run.exitCode, 0) << run.Stderr();
    EXPECT_EQ(ReadJson(Dir() / "started.json")["gameState"], "Ingame");
    // Her side of the pair's midpoint: the road bends, the pair stays level across it.
    const auto out = [](const nlohmann::json& dump) {
        return glm::distance(Character(dump, "beauty"), Vec3(dump["player"]["position"]));
    };
    const float before = out(ReadJson(Dir() / "a.json"));
    const float right = out(ReadJson(Dir() / "b.json"));
    const float back = out(ReadJson(DumpFile()));
    EXPECT_GT(right, before + 0.3f);
    EXPECT_LT(back, right - 0.3f);

    // The same drag by a finger: 54 pixels a second for 0.15 seconds.
    const auto finger =
        RunScript("frames 2\nkey SPACE\nframes 3\nwait 1\ndrag 270 288 278 288 0.15\nframes 3\n");
    ASSERT_EQ(finger.exitCode, 0) << finger.Stderr();
    EXPECT_NEAR(out(ReadJson(DumpFile())) - before, right - before, 0.25f * (right - before));
}

TEST_F(CoupleE2e, MoneyOnTheRoadReachesTheCharactersAndTheWallet) {
    const auto run = RunScript("frames 2\nclick TapToStartButton\nwait 6\n", "--autoplay");
    ASSERT_EQ(run.exitCode, 0) << run.Stderr();
    const auto dump = ReadJson(DumpFile());
    int runMoney = 0;
    int cubes = 0;
    for (const auto& c : dump["characters"]) {
        runMoney += c["money"].get<int>();
        cubes += c["cubes"].get<int>();
    }
    // Level 1 opens with money and no losses: every pick-up shows in the tally, the cubes and the wallet.
    EXPECT_GT(runMoney, 0);
    EXPECT_EQ(dump["wallet"], runMoney);
    EXPECT_EQ(cubes, runMoney / 10);
}

TEST_F(CoupleE2e, OffscreenShotShowsBothCharactersOnTheRoad) {
    WriteFile("shot.txt", "frames 2\nclick TapToStartButton\nframes 3\nscreenshot couple.png\n");
    const auto run =
        Run("--offscreen --script " + (Dir() / "shot.txt").string() + " --screenshot-dir " + Dir().string());
    if (run.exitCode == 1 && run.StderrContains("No window or GL context")) GTEST_SKIP() << "no GL here";
    ASSERT_EQ(run.exitCode, 0) << run.Stderr();
    const auto shot = engine::Bitmap::LoadPng((Dir() / "couple.png").string());
    ASSERT_TRUE(shot);
    // The couple stands in the lower third: the thief's dark suit and the beauty's red dress.
    int dark = 0, red = 0;
    for (int y = 620; y < 740; ++y) {
        for (int x = 160; x < 380; ++x) {
            const glm::u8vec4 p = shot->Pixel(x, y);
            if (p.r < 70 && p.g < 70 && p.b < 90) ++dark;
            if (p.r > 150 && p.g < 60 && p.b < 70) ++red;
        }
    }
    EXPECT_GT(dark, 150) << "the thief";
    EXPECT_GT(red, 150) << "the beauty";
}

}  // namespace
