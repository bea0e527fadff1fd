#include "bench/GameRun.h"

#include "engine/core/Scene.h"
#include "game/flow/LevelManager.h"
#include "game/player/Carrier.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using bench::GameRun;

// A whole shipped level, start to finish line, headless, played by the built-in player: the
// simulated seconds per wall second and the frames' p99. Target: 300x real time.
void BM_AutoplayedLevel(benchmark::State& state) {
    double simulated = 0.0, wall = 0.0;
    std::vector<double> frames;
    for (auto _ : state) {
        GameRun run(std::to_string(state.range(0)));
        int frame = 0;
        const auto start = std::chrono::steady_clock::now();
        for (; frame < 120 * 60 && !run.FinishReached(); ++frame) frames.push_back(run.Frame());
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += frame * run.Options().FrameTime();
        if (!run.FinishReached()) state.SkipWithError("the finish line was never reached");
    }
    state.counters["x_real_time"] = simulated / wall;
    state.counters["frame_p99_ms"] = bench::P99Ms(frames);
}
BENCHMARK(BM_AutoplayedLevel)->Arg(17)->Arg(21)->Arg(29)->Unit(benchmark::kMillisecond)->Iterations(3);

// The heaviest running frame there is today: 200 road objects ahead and both characters carrying
// the most cubes a stack holds. Target: p99 at most 0.17 ms (1 % of a 60 Hz frame).
void BM_HeaviestFrame(benchmark::State& state) {
    static const auto level = bench::WriteCrowdedLevel(200);
    GameRun run("1", level);
    if (!run.PlayUntilRunning()) {
        state.SkipWithError("the level never started");
        return;
    }
    run.Scene().Index<game::Carrier>().ForEach([](game::Carrier& carrier) {
        for (int i = 0; i < game::Carrier::kMaxCubes; ++i) carrier.AddCube();
    });
    std::vector<double> frames;
    for (auto _ : state) {
        if (run.FinishReached()) {
            state.SkipWithError("the road ran out");
            break;
        }
        frames.push_back(run.Frame());
    }
    state.counters["frame_p99_ms"] = bench::P99Ms(frames);
}
BENCHMARK(BM_HeaviestFrame)->Unit(benchmark::kMicrosecond)->Iterations(1200);

// Building a level of N road objects from its records (the old level goes at the end of the
// frame, which is counted too). Target: linear, at most 50 ms for 2,000.
void BM_LevelLoad(benchmark::State& state) {
    const auto level = bench::WriteCrowdedLevel(static_cast<int>(state.range(0)));
    GameRun run("1", level);
    run.Frame();
    for (auto _ : state) {
        game::LevelManager::Instance->CreateLevel();
        run.Frame();
    }
    state.counters["objects"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_LevelLoad)->Arg(200)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

// From nothing to the first finished frame, headless, the shipped levels. Target: 100 ms.
void BM_StartToFirstFrameHeadless(benchmark::State& state) {
    for (auto _ : state) {
        auto run = std::make_unique<GameRun>("1");
        run->Frame();
        state.PauseTiming();  // the teardown is not the start
        run.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToFirstFrameHeadless)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
