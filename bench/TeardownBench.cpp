#include "bench/GameRun.h"

#include "engine/core/Scene.h"
#include "game/flow/GameManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace {

struct Ticking : engine::Component {
    float t = 0.0f;
    void Update() override { t += 1.0f; }
};

struct Listening : engine::Component {
    int disabled = 0;
    void OnDisable() override { ++disabled; }
    void OnDestroy() override { ++disabled; }
};

// `objects` objects under one parent, in groups of a parent and seven children as a level's
// objects are, a quarter of the groups inactive like pooled ones, each object with two components.
engine::SceneObject& FillSubtree(engine::Scene& scene, int objects, engine::Transform* parent) {
    engine::SceneObject& top = scene.CreateObject("top", parent);
    for (int made = 0; made < objects; made += 8) {
        engine::SceneObject& group = scene.CreateObject("group", &top.GetTransform(), made % 32 != 0);
        group.AddComponent<Ticking>();
        group.AddComponent<Listening>();
        for (int i = 1; i < 8; ++i) {
            engine::SceneObject& child = scene.CreateObject("part", &group.GetTransform());
            child.AddComponent<Listening>();
            child.AddComponent<Ticking>();
        }
    }
    return top;
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Times `timed` alone after each `prepare`, and reports the nanoseconds per object.
void TimeEach(benchmark::State& state, int objects, const std::function<void()>& prepare,
              const std::function<void()>& timed) {
    double total = 0.0;
    for (auto _ : state) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        timed();
        const double seconds = Seconds(start);
        total += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["ns_per_object"] = total * 1e9 / (static_cast<double>(state.iterations()) * objects);
}

// Destroying a whole scene of N objects, as a run's end does: every component hears OnDisable and
// OnDestroy. Target: linear in N (the same ns per object at 1,000 and 100,000).
void BM_SceneTeardown(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    std::unique_ptr<engine::Scene> scene;
    const auto fill = [&] {
        scene = std::make_unique<engine::Scene>();
        for (int i = 0; i < 16; ++i) FillSubtree(*scene, objects / 16, nullptr);
        scene->Frame(0.016f);
    };
    TimeEach(state, objects, fill, [&] { scene.reset(); });
}
BENCHMARK(BM_SceneTeardown)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Destroying one subtree of N objects at the end of a frame while as many others stay, as the
// old level goes when the next one is built. Target: linear in N.
void BM_SubtreeDestroy(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    engine::Scene scene;
    FillSubtree(scene, objects, nullptr);
    const auto fill = [&] {
        engine::SceneObject& doomed = FillSubtree(scene, objects, nullptr);
        scene.Frame(0.016f);
        scene.Destroy(doomed);
    };
    TimeEach(state, objects, fill, [&] { scene.Frame(0.016f); });
}
BENCHMARK(BM_SubtreeDestroy)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The end of a process that played a shipped level to its end screen: the game, its scene and
// its services going away. Target: at most 5 ms (level 1 has about 7,000 objects).
void BM_GameTeardown(benchmark::State& state) {
    for (auto _ : state) {
        auto run = std::make_unique<bench::GameRun>(std::to_string(state.range(0)));
        for (int frame = 0; frame < 120 * 60 && game::GameManager::State() != game::GameState::Endgame;
             ++frame)
            run->Frame();
        if (game::GameManager::State() != game::GameState::Endgame) state.SkipWithError("no end screen");
        const auto start = std::chrono::steady_clock::now();
        run.reset();
        state.SetIterationTime(Seconds(start));
    }
}
BENCHMARK(BM_GameTeardown)->Arg(1)->Arg(17)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
