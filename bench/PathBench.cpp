/*
 * Measures three costs of a road on the same winding curve: sampling it into a vertex path,
 * building its mesh, and looking up points by distance. Only the sampling benchmark builds the
 * path inside its timed loop; the other two prepare it beforehand.
 */
#include "engine/path/RoadMeshData.h"
#include "engine/path/VertexPath.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// A winding 20-segment road, about 400 units long, as a level would store it.
engine::PathPointsData TwentySegmentRoad() {
    engine::PathPointsData data;
    data.controlMode = engine::ControlMode::Automatic;
    constexpr int kAnchors = 21;
    for (int i = 0; i < kAnchors; ++i) {
        data.points.emplace_back(8.0f * std::sin(i * 0.7f), std::sin(i * 0.3f), 20.0f * i);
        // Two control points follow each anchor but the last, giving 21 + 40 = 61 points, or 3 *
        // 20 + 1. They are left at zero under the Automatic control mode.
        if (i + 1 < kAnchors) data.points.insert(data.points.end(), 2, glm::vec3(0.0f));
    }
    return data;
}

void BM_PathSampleRoad(benchmark::State& state) {
    const engine::PathPointsData data = TwentySegmentRoad();
    for (auto _ : state) {
        engine::VertexPath path{engine::BezierPath(data)};
        benchmark::DoNotOptimize(path.Length());
    }
}
BENCHMARK(BM_PathSampleRoad)->Unit(benchmark::kMillisecond);

void BM_PathRoadMesh(benchmark::State& state) {
    const engine::VertexPath path{engine::BezierPath(TwentySegmentRoad())};
    engine::RoadMeshData mesh;
    for (auto _ : state) {
        mesh.Rebuild(path, {});
        benchmark::DoNotOptimize(mesh.indices.data());
    }
    state.counters["vertices"] = static_cast<double>(mesh.positions.size());
}
BENCHMARK(BM_PathRoadMesh)->Unit(benchmark::kMillisecond);

void BM_PathPointAtDistance10k(benchmark::State& state) {
    const engine::VertexPath path{engine::BezierPath(TwentySegmentRoad())};
    constexpr int kQueries = 10'000;
    const float step = path.Length() / kQueries;
    for (auto _ : state) {
        glm::vec3 sum(0.0f);
        for (int i = 0; i < kQueries; ++i) {
            // The factor 1.37 carries queries past the end: from i = 7300 on, the distance exceeds
            // the path's length, so 2,700 of the 10,000 lookups exercise Stop.
            sum += path.GetPointAtDistance(i * step * 1.37f, engine::EndOfPathInstruction::Stop);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["samples"] = static_cast<double>(path.SampleCount());
}
BENCHMARK(BM_PathPointAtDistance10k)->Unit(benchmark::kMicrosecond);

}  // namespace
