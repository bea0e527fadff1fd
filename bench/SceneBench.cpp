#include "engine/core/Scene.h"

#include <benchmark/benchmark.h>

namespace {

struct Spinner : engine::Component {
    float angle = 0.0f;
    void Update() override { angle += GetScene().GetClock().DeltaTime(); }
};

struct Idle : engine::Component {};

// One frame's dispatch of 5,000 components with an update hook, among as many
// without one (those must cost nothing per frame). Target: at most 0.25 ms.
void BM_SceneUpdateDispatch(benchmark::State& state) {
    engine::Scene scene;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::SceneObject& object = scene.CreateObject("o");
        object.AddComponent<Spinner>();
        object.AddComponent<Idle>();
    }
    scene.Frame(0.016f);  // the first frame starts them
    for (auto _ : state) scene.Frame(0.016f);
    state.counters["components"] = count;
}
BENCHMARK(BM_SceneUpdateDispatch)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
