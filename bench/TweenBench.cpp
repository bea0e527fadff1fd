/*
 * Times how long the engine takes to advance a large set of running tweens by one frame. The setup
 * runs once, outside the timed loop, and each iteration then moves the same tweens on by a fixed
 * 1/60 s. The value tweens read and write two local vectors through lambdas, while the transform
 * tweens act on scene objects.
 */
#include "engine/core/Scene.h"
#include "engine/tween/ColorTweens.h"
#include "engine/tween/TransformTweens.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// One frame of 10,000 running tweens: half on values (floats and colours), half on
// transforms (moves, rotations, scales, punches). Target: at most 1 ms a frame.
void BM_TweenFrame(benchmark::State& state) {
    engine::Scene scene;
    const int count = static_cast<int>(state.range(0));
    // With an argument of 10000 the vectors hold 2500 entries each, giving 5000 value tweens; the
    // second loop adds 5000 transform tweens, 1250 of each kind. The lambdas refer to these
    // vectors, so they must stay alive and keep their size while frames advance.
    std::vector<float> floats(static_cast<std::size_t>(count / 4));
    std::vector<glm::vec4> colors(static_cast<std::size_t>(count / 4), glm::vec4(1.0f));
    for (std::size_t i = 0; i < floats.size(); ++i) {
        // The index is captured by value because the lambdas run after this loop variable is gone.
        engine::TweenValue<float>(
            scene.Tweens(), [&, i] { return floats[i]; }, [&, i](float v) { floats[i] = v; }, 1.0f, 1.0f)
            .SetLoops(-1, engine::LoopType::Yoyo);
        engine::TweenColor(
            scene.Tweens(), [&, i] { return colors[i]; }, [&, i](const glm::vec4& c) { colors[i] = c; },
            glm::vec4(0, 1, 0, 0.5f), 1.5f)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutSine);
    }
    for (int i = 0; i < count / 2; ++i) {
        engine::Transform& t = scene.CreateObject("mover").GetTransform();
        const float f = static_cast<float>(i);
        switch (i % 4) {
            case 0:
                engine::Move(t, {f, 1, 0}, 2.0f).SetLoops(-1, engine::LoopType::Yoyo);
                break;
            case 1:
                engine::LocalRotate(t, {0, 0, 720}, 2.0f, engine::RotateMode::Beyond360).SetLoops(-1);
                break;
            case 2:
                engine::Scale(t, 2.0f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
                break;
            default:
                engine::PunchScale(t, {0.2f, 0, 0.2f}, 0.35f).SetLoops(-1);
                break;
        }
    }
    constexpr float kFrame = 1.0f / 60.0f;
    for (auto _ : state) {
        scene.Tweens().AdvanceFrame(kFrame, kFrame);
        // Makes the compiler treat memory as read here, so the tweens' writes cannot be dropped as
        // unused.
        benchmark::ClobberMemory();
    }
    state.counters["tweens"] = static_cast<double>(scene.Tweens().ActiveCount());
}
BENCHMARK(BM_TweenFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
