#include "bench/GameRun.h"

#include "content/templates/TemplateIds.h"
#include "engine/core/Scene.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/minigames/Minigame.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <numeric>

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

// The heaviest frames there are, in each part of a run: 200 road objects and both characters
// carrying the most money a stack shows, on the road, at a minigame halfway and at each kind of
// finish (the tower of 150 cubes, or the ladder climbed to its top). Target: p99 at most 0.17 ms
// (1 % of a 60 Hz frame) in every part.
enum class Stretch { road, minigame, tower, ladder };

// The frames of the stretch, each timed, from the first frame in it to the last.
std::vector<double> PlayStretch(GameRun& run, Stretch stretch, benchmark::State& state) {
    std::vector<double> frames;
    if (stretch == Stretch::road) {
        for (int i = 0; i < 1200 && !run.FinishReached(); ++i) frames.push_back(run.Frame());
        if (run.FinishReached()) state.SkipWithError("the road ran out");
        return frames;
    }
    if (stretch == Stretch::minigame) {
        game::Minigame* station = nullptr;
        run.Scene().Index<game::Minigame>().ForEach([&](game::Minigame& m) {
            if (m.IsActiveAndEnabled()) station = &m;
        });
        const auto playing = [&] {
            const auto s = station->State();
            return s == game::MinigameState::Entering || s == game::MinigameState::Playing ||
                   s == game::MinigameState::Won;
        };
        while (station && !playing() && !run.FinishReached()) run.Frame();
        while (station && playing()) frames.push_back(run.Frame());
        if (frames.empty()) state.SkipWithError("the minigame never ran");
        return frames;
    }
    // Full to the finish line, whatever the road took.
    for (int i = 0; i < 120 * 60 && !run.FinishReached(); ++i) {
        run.FillCarriers();
        run.Frame();
    }
    while (game::GameManager::State() != game::GameState::Endgame && frames.size() < 120 * 60)
        frames.push_back(run.Frame());
    if (game::GameManager::State() != game::GameState::Endgame) state.SkipWithError("the finish never ended");
    return frames;
}

void BM_HeaviestFrame(benchmark::State& state, Stretch stretch) {
    static const auto level = bench::WriteCrowdedLevel(200);
    static const auto stationLevel = bench::WriteCrowdedLevel(200, content::TemplateIds::kTapTapStation);
    const nlohmann::json remote{{"level_end_ladder", stretch != Stretch::tower}};
    // One run a benchmark: the stretch is played once, its frames timed one by one.
    GameRun run("1", stretch == Stretch::minigame ? stationLevel : level, {540, 960}, remote);
    if (!run.PlayUntilRunning()) {
        state.SkipWithError("the level never started");
        return;
    }
    run.FillCarriers();
    // A full stack at once is not how play fills it: its pulse wave settles before the timing.
    for (int i = 0; i < 60; ++i) run.Frame();
    std::vector<double> frames;
    for (auto _ : state) frames = PlayStretch(run, stretch, state);
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["frame_mean_ms"] =
        frames.empty() ? 0.0 : std::accumulate(frames.begin(), frames.end(), 0.0) / frames.size() * 1000.0;
    state.counters["frame_p99_ms"] = bench::P99Ms(frames);
}
BENCHMARK_CAPTURE(BM_HeaviestFrame, road, Stretch::road)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_HeaviestFrame, minigame, Stretch::minigame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_HeaviestFrame, tower, Stretch::tower)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_HeaviestFrame, ladder, Stretch::ladder)->Unit(benchmark::kMillisecond)->Iterations(1);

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

// The five frames after the level's first: the level's colliders, still since they joined,
// settle in the physics world there. Reported: the slowest one.
void BM_FramesAfterLevelLoad(benchmark::State& state) {
    const auto level = bench::WriteCrowdedLevel(static_cast<int>(state.range(0)));
    GameRun run("1", level);
    run.Frame();
    double slowest = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        game::LevelManager::Instance->CreateLevel();
        run.Frame();
        state.ResumeTiming();
        for (int i = 0; i < 5; ++i) slowest = std::max(slowest, run.Frame());
    }
    state.counters["slowest_frame_ms"] = slowest * 1000.0;
}
BENCHMARK(BM_FramesAfterLevelLoad)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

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
