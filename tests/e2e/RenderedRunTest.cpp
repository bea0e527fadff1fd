#include "RunnerProcess.h"

#include "engine/graphics/Bitmap.h"

#include <glm/vec2.hpp>

#include <cstdlib>
#include <fstream>

namespace {

bool Have(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// Runs with pictures: offscreen through SDL's offscreen driver, or a real window under Xvfb.
class RenderedRun : public e2e::RunnerTest {
  protected:
    RenderedRun() : m_levels(WriteStraightLevels({1})) {}
    const std::string& Levels() const { return m_levels; }

  private:
    std::string m_levels;
};

TEST_F(RenderedRun, OffscreenScreenshotShowsSkyRoadAndText) {
    WriteFile("shot.txt", "frames 3\nscreenshot start.png\n");
    const auto run = Run("--offscreen " + Levels() + " --script " + (Dir() / "shot.txt").string() +
                         " --screenshot-dir " + Dir().string());
    if (run.exitCode == 1 && run.StderrContains("No window or GL context")) GTEST_SKIP() << "no GL here";
    ASSERT_EQ(run.exitCode, 0) << run.Stderr();
    const auto shot = engine::Bitmap::LoadPng((Dir() / "start.png").string());
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width, 540);
    ASSERT_EQ(shot->height, 960);
    const glm::u8vec4 sky = shot->Pixel(270, 5);
    EXPECT_GT(sky.b, sky.r + 60) << "blue sky at the top";
    // The road ahead, in the level's palette: light, and not the sky's blue.
    const glm::u8vec4 road = shot->Pixel(270, 420);
    EXPECT_GT(road.r + road.g + road.b, 450) << "the light road ahead of the camera";
    EXPECT_GT(road.r, sky.r + 40);
    // "TAP TO START" is white text in the sky, about a quarter down the screen.
    int white = 0;
    for (int x = 120; x < 420; ++x) {
        const glm::u8vec4 p = shot->Pixel(x, 230);
        if (p.r > 245 && p.g > 245 && p.b > 245) ++white;
    }
    EXPECT_GT(white, 20) << "the start text";
}

// Headless runs never paint the shop's pictures; a run that shows the shop paints them when they first
// appear: the civilians' portraits, the owned tick and the ad marks.
TEST_F(RenderedRun, TheCivilianShopShowsThePicturesPaintedWhenFirstSeen) {
    WriteFile("shop.txt", "frames 3\nclick MoneyShopButton\nframes 30\nscreenshot shop.png\n");
    const auto run = Run("--offscreen " + Levels() + " --script " + (Dir() / "shop.txt").string() +
                         " --screenshot-dir " + Dir().string());
    if (run.exitCode == 1 && run.StderrContains("No window or GL context")) GTEST_SKIP() << "no GL here";
    ASSERT_EQ(run.exitCode, 0) << run.Stderr();
    const auto shot = engine::Bitmap::LoadPng((Dir() / "shop.png").string());
    ASSERT_TRUE(shot);
    const auto count = [&](glm::ivec2 from, glm::ivec2 to, auto&& matches) {
        int n = 0;
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) n += matches(shot->Pixel(x, y)) ? 1 : 0;
        }
        return n;
    };
    const auto orange = [](glm::u8vec4 p) { return p.r > 200 && p.g > 80 && p.g < 140 && p.b < 90; };
    const auto purple = [](glm::u8vec4 p) { return p.r > 150 && p.g < 110 && p.b > 170; };
    const auto dark = [](glm::u8vec4 p) { return p.r + p.g + p.b < 150; };
    const auto white = [](glm::u8vec4 p) { return p.r > 240 && p.g > 240 && p.b > 240; };
    // The first civilian, in an orange top, large in the detail card and small on the first card;
    // the third wears purple.
    EXPECT_GT(count({200, 330}, {340, 380}, orange), 3000) << "the detail portrait";
    EXPECT_GT(count({40, 560}, {100, 580}, orange), 60) << "the first card's portrait";
    EXPECT_GT(count({240, 560}, {300, 580}, purple), 60) << "the third card's portrait";
    EXPECT_GT(count({40, 635}, {100, 660}, dark), 30) << "the owned civilian's tick";
    EXPECT_GT(count({250, 630}, {290, 665}, white), 30) << "the ad mark on a locked card";
}

TEST_F(RenderedRun, RealWindowUnderXvfbTakesAClick) {
    if (!Have("xvfb-run") || !Have("xdotool")) GTEST_SKIP() << "xvfb-run and xdotool are needed";
    const char* exe = std::getenv("COUPLE_RUNNER_EXE");
    ASSERT_NE(exe, nullptr);
    const std::string dump = (Dir() / "dump.json").string();
    const std::string game = std::string(exe) + " --data-dir " + (Dir() / "data").string() + " " + Levels() +
                             " --max-seconds 4 --dump-state " + dump;
    // Click the middle of the window (the whole start screen is the tap-to-start button).
    const std::string inner =
        game +
        " & sleep 1.5; id=$(timeout 10 xdotool search --sync --name couple-runner | head -n 1); "
        "xdotool mousemove --window $id 270 480 click 1; wait";
    const std::string command = "xvfb-run -a -s '-screen 0 720x1280x24' sh -c '" + inner + "' >" +
                                (Dir() / "xvfb.txt").string() + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << std::ifstream(Dir() / "xvfb.txt").rdbuf();
    const auto state = ReadJson(dump);
    EXPECT_EQ(state["gameState"], "Ingame");
    EXPECT_EQ(state["screen"], "in_game");
}

}  // namespace
