// UI hit test over 300 widgets (target: at most 20 us per test).
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// 30 panels in a column-major grid, each holding 9 buttons: 300 raycast targets,
// plus a non-target label on every button, on a 1080 x 1920 screen.
struct ShopScreen {
    engine::Scene scene;
    engine::EventSystem& events = scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();

    ShopScreen() {
        scene.SetScreenSize({1080, 1920});
        auto& canvas = scene.CreateObject("Canvas").AddComponent<engine::Canvas>();
        for (int p = 0; p < 30; ++p) {
            auto& panel = scene.CreateObject("Panel" + std::to_string(p), &canvas.GetTransform());
            panel.AddComponent<engine::RectTransform>().Pin(
                {0.5f, 0.5f}, {300, 180},
                {-350.0f + 350.0f * static_cast<float>(p % 3), -850.0f + 180.0f * (p / 3)});
            panel.AddComponent<engine::Image>();
            for (int b = 0; b < 9; ++b) {
                auto& button = scene.CreateObject("Button" + std::to_string(b), &panel.GetTransform());
                button.AddComponent<engine::RectTransform>().Pin(
                    {0.5f, 0.5f}, {90, 50},
                    {-100.0f + 100.0f * static_cast<float>(b % 3), -60.0f + 60.0f * (b / 3)});
                button.AddComponent<engine::Image>();
                button.AddComponent<engine::Button>();
                auto& label = scene.CreateObject("Label", &button.GetTransform());
                label.AddComponent<engine::RectTransform>().Stretch();
                label.AddComponent<engine::Text>().text = "BUY";
            }
        }
    }
};

void RunHitTest(benchmark::State& state, glm::vec2 pixel) {
    ShopScreen screen;
    for (auto _ : state) benchmark::DoNotOptimize(screen.events.Raycast(pixel));
    state.counters["widgets"] = 300;
}

// Lands on the bottom-most panel's first button: the walk visits nearly every widget first.
void BM_UiHitTestBottomWidget(benchmark::State& state) {
    RunHitTest(state, {190, 50});
}
BENCHMARK(BM_UiHitTestBottomWidget)->Unit(benchmark::kMicrosecond);

// Between the panels: every widget is tested and none is hit.
void BM_UiHitTestMiss(benchmark::State& state) {
    RunHitTest(state, {1075, 1915});
}
BENCHMARK(BM_UiHitTestMiss)->Unit(benchmark::kMicrosecond);

}  // namespace
