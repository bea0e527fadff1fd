#include "app/Presenter.h"
#include "bench/GameRun.h"
#include "bench/ThreadCpuClock.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

using bench::GameRun;

std::unique_ptr<app::Presenter> OpenOffscreen(const GameRun& run) {
    app::RunOptions options = run.Options();
    options.headless = false;
    options.offscreen = true;
    return app::Presenter::Open(options);
}

// From nothing to the first frame shown, offscreen at 540 x 960, as `--offscreen` starts.
// Target: 300 ms.
void BM_StartToFirstFrameOffscreen(benchmark::State& state) {
    for (auto _ : state) {
        auto run = std::make_unique<GameRun>("1");
        auto presenter = OpenOffscreen(*run);
        if (!presenter) {
            state.SkipWithError("no offscreen OpenGL context");
            return;
        }
        presenter->Attach(run->Scene(), run->Host());
        run->Frame();
        presenter->Present(run->Scene(), run->Options().FrameTime());
        state.PauseTiming();  // the teardown is not the start
        presenter->Detach(run->Scene());
        presenter.reset();
        run.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToFirstFrameOffscreen)->Unit(benchmark::kMillisecond)->Iterations(5);

// A real level's running frame at 1080 x 1920 on this machine's GL, simulated, drawn and shown
// the way the executable does it (the swap waits for the frame before). Target: 60 fps. The CPU
// column is the whole process's (the driver's rasteriser threads included), main_cpu_ms this
// thread's: on a loaded machine they say more than the wall time.
void BM_RenderRealLevel(benchmark::State& state) {
    GameRun run(std::to_string(state.range(0)), {}, {1080, 1920});
    auto presenter = OpenOffscreen(run);
    if (!presenter) {
        state.SkipWithError("no offscreen OpenGL context");
        return;
    }
    presenter->Attach(run.Scene(), run.Host());
    if (!run.PlayUntilRunning()) state.SkipWithError("the level never started");
    for (int i = 0; i < 120; ++i) run.Frame();  // into the road, every picture drawn once
    presenter->Present(run.Scene(), run.Options().FrameTime());
    std::vector<double> renders;
    double simulated = 0.0, drawn = 0.0, shown = 0.0;
    const double cpuStart = bench::ThreadCpuSeconds();
    for (auto _ : state) {
        simulated += run.Frame();
        const app::FrameTimes times = presenter->Present(run.Scene(), run.Options().FrameTime());
        renders.push_back(times.render + times.present);
        drawn += times.render;
        shown += times.present;
    }
    const double mainCpu = bench::ThreadCpuSeconds() - cpuStart;
    presenter->Detach(run.Scene());
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["render_p99_ms"] = bench::P99Ms(renders);
    // Where a frame goes: the simulation, the draw calls (the driver's vertex work and binning run
    // on this thread) and the wait for the rasteriser's threads in the swap.
    const double perFrameMs = 1000.0 / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    state.counters["simulate_ms"] = simulated * perFrameMs;
    state.counters["draw_ms"] = drawn * perFrameMs;
    state.counters["swap_ms"] = shown * perFrameMs;
    state.counters["main_cpu_ms"] = mainCpu * perFrameMs;
    state.counters["draw_calls"] = presenter->Stats().drawCalls;
    state.counters["objects"] = presenter->Stats().instances;
    state.counters["triangles"] = presenter->Stats().triangles;
}
BENCHMARK(BM_RenderRealLevel)
    ->Arg(17)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(300);

}  // namespace
