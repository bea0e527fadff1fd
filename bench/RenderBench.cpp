/*
 * Measures rendering into an offscreen window, with instancing on and off. One heavy scene, its
 * window and its renderer are built on first use and shared by both benchmarks; the second
 * benchmark draws its own crowd of cubes through the same renderer. Because the renderer outlives
 * each run, every benchmark sets the instancing option itself before its timed loop. Without a
 * window both report an error and skip.
 */
#include "bench/ThreadCpuClock.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ProceduralBitmaps.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/path/BezierPath.h"
#include "engine/path/RoadMeshData.h"
#include "engine/path/VertexPath.h"
#include "engine/render/Renderer.h"
#include "engine/render/sdl/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>

namespace {

using namespace engine;

constexpr glm::ivec2 kScreen{1080, 1920};

// A late-level frame: two runners carrying 300 cubes, a 150-cube tower at the finish,
// 200 objects along a winding road, and a busy screen UI (38 images and texts).
struct HeavyScene {
    // Members are destroyed in reverse order: the scene goes first, then the renderer, and the
    // window with its OpenGL context last. Keep this order when adding members.
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<Scene> scene;
    // These point into objects owned by the scene and are good only while it lives.
    std::array<Transform*, 2> stacks{};
    Transform* camera = nullptr;

    // Builds everything once and returns false, with nothing but the empty window pointer touched,
    // when no window can be made. The renderer is created only after the window exists.
    bool Build() {
        window = Window::Create({.title = "bench", .size = kScreen, .resizable = false, .offscreen = true});
        if (!window) return false;
        renderer = std::make_unique<Renderer>();
        scene = std::make_unique<Scene>();
        scene->SetScreenSize(kScreen);

        SceneObject& cameraObject = scene->CreateObject("Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.AddComponent<Camera>().fieldOfView = 70.0f;
        camera = &cameraObject.GetTransform();
        camera->SetPosition({0, 7, -9});
        camera->SetEulerAngles({28, 0, 0});
        auto& settings = scene->CreateObject("Settings").AddComponent<RenderSettings>();
        settings.fog = true;
        // Fog takes the colour of the lower sky, so distant objects fade into the background.
        settings.fogColor = settings.skyBottomColor;
        scene->CreateObject("Sun").AddComponent<Light>().GetTransform().SetEulerAngles({50, -30, 0});

        PathPointsData road;
        road.controlMode = ControlMode::Automatic;
        // Twelve anchors 20 units apart with two controls between neighbours make 34 points, or 3
        // * 11 + 1. The road ends at z = 220, so it is at least 220 units long.
        for (int i = 0; i < 12; ++i) {
            road.points.emplace_back(6.0f * std::sin(i * 0.7f), 0.0f, 20.0f * i);
            if (i + 1 < 12) road.points.insert(road.points.end(), 2, glm::vec3(0.0f));
        }
        const VertexPath path{BezierPath(road)};
        scene->CreateObject("Road").AddComponent<MeshRenderer>(
            Mesh::FromRoad(RoadMeshData(path, {})), Material::Create("road", {0.62f, 0.62f, 0.68f, 1}));
        SceneObject& ground = scene->CreateObject("Ground");
        ground.AddComponent<MeshRenderer>(PrimitiveKind::Plane,
                                          Material::Create("grass", {0.45f, 0.72f, 0.4f, 1}));
        // The ground lies 0.3 below the road's height of zero, which keeps the two surfaces from
        // fighting over the same depth.
        ground.GetTransform().SetPosition({0, -0.3f, 100});
        ground.GetTransform().SetLocalScale({12, 1, 24});

        // Both stacks draw from these three materials rather than making one per cube, so many
        // cubes share both mesh kind and material, which is what instancing can group.
        const std::array<std::shared_ptr<Material>, 3> money{Material::Create("green", {0.3f, 0.8f, 0.4f, 1}),
                                                             Material::Create("gold", {1.0f, 0.8f, 0.2f, 1}),
                                                             Material::Create("cash", {0.2f, 0.6f, 0.3f, 1})};
        for (int side = 0; side < 2; ++side) {
            SceneObject& runner = scene->CreateObject("Runner");
            runner.GetTransform().SetPosition({side ? 1.2f : -1.2f, 0, 2});
            auto& body = runner.AddComponent<MeshRenderer>(PrimitiveKind::Capsule,
                                                           Material::Create("body", {0.9f, 0.4f, 0.5f, 1}));
            body.castBlobShadow = true;
            body.blobShadowGround = 0.0f;
            // The cubes hang under this one transform, so turning it each frame moves all 150 of
            // them.
            SceneObject& stack = scene->CreateObject("Stack", &runner.GetTransform());
            stack.GetTransform().SetLocalPosition({0, 1.2f, 0.6f});
            stacks[side] = &stack.GetTransform();
            for (int i = 0; i < 150; ++i) {
                SceneObject& cube = scene->CreateObject("Cube", &stack.GetTransform());
                // Two columns of 75 cubes, 0.16 apart in height. Cube 7 sits at x = 0.15, y =
                // 0.48.
                cube.GetTransform().SetLocalPosition({(i % 2) * 0.3f - 0.15f, (i / 2) * 0.16f, 0});
                cube.GetTransform().SetLocalScale({0.28f, 0.14f, 0.4f});
                cube.AddComponent<MeshRenderer>(PrimitiveKind::Cube, money[i % 3]);
            }
        }
        const auto towerMaterials = std::array{Material::Create("towerA", {0.9f, 0.3f, 0.3f, 1}),
                                               Material::Create("towerB", {0.95f, 0.95f, 0.95f, 1})};
        for (int i = 0; i < 150; ++i) {
            SceneObject& cube = scene->CreateObject("Tower");
            // Fifty layers of three cubes, from y = 0.4 up to 39.6; the material below changes
            // with the layer, not with the cube.
            cube.GetTransform().SetPosition({(i % 3 - 1) * 0.8f, 0.4f + (i / 3) * 0.8f, 60});
            cube.GetTransform().SetLocalScale(glm::vec3(0.75f));
            cube.AddComponent<MeshRenderer>(PrimitiveKind::Cube, towerMaterials[(i / 3) % 2]);
        }
        const PrimitiveKind kinds[] = {PrimitiveKind::Cylinder, PrimitiveKind::Sphere, PrimitiveKind::Capsule,
                                       PrimitiveKind::Cube};
        std::array<std::shared_ptr<Material>, 8> props;
        for (std::size_t i = 0; i < props.size(); ++i) {
            // The materials share a name but differ in colour, from (0.3, 0.5, 0.9) for the first
            // to (0.86, 0.5, 0.2) for the last.
            props[i] = Material::Create("prop", {0.3f + 0.08f * i, 0.5f, 0.9f - 0.1f * i, 1});
        }
        auto gate = Material::Create("gate", {0.3f, 0.6f, 1.0f, 0.45f});
        gate->transparent = true;
        for (int i = 0; i < 200; ++i) {
            // Distances run from 8 to 207, short of the road's end, so props don't pile up there
            // under Stop.
            const float distance = 8.0f + i * 1.0f;
            SceneObject& prop = scene->CreateObject("Prop");
            const glm::vec3 p = path.GetPointAtDistance(distance, EndOfPathInstruction::Stop);
            prop.GetTransform().SetPosition(p + glm::vec3((i % 5 - 2) * 1.1f, 0.5f, 0));
            // Every tenth prop is a see-through gate, 20 in all, which brings blending into the
            // frame.
            const bool isGate = i % 10 == 0;
            // Eight materials and four shapes step together, so a given material stays with one
            // shape: materials 0 and 4 go to cylinders, for example.
            auto& r = prop.AddComponent<MeshRenderer>(isGate ? PrimitiveKind::Quad : kinds[i % 4],
                                                      isGate ? gate : props[i % props.size()]);
            if (isGate) prop.GetTransform().SetLocalScale({2.5f, 1.6f, 1});
            // Gates have even indices, so 100 - 20 = 80 props cast a blob shadow, all of them
            // cylinders or capsules.
            r.castBlobShadow = !isGate && i % 2 == 0;
        }
        // The names registered here are the ones the UI images give as their sprite.
        renderer->Bitmaps().Add("panel", MakeRoundedRect(256, 128, 40));
        renderer->Bitmaps().Add("coin", MakeCircle(96));
        BuildUi();
        return true;
    }

    // The screen UI of a running level: counters, progress bar, buttons and labels.
    void BuildUi() {
        scene->CreateObject("EventSystem").AddComponent<EventSystem>();
        Canvas& canvas = scene->CreateObject("Canvas").AddComponent<Canvas>();
        // Creates a child of the given component's object, pins its rectangle and returns the
        // object, so that the caller can attach the image or text. A UI image can be the parent
        // too, as the panels below are.
        auto add = [&](Component& parent, glm::vec2 anchor, glm::vec2 size,
                       glm::vec2 at = {}) -> SceneObject& {
            SceneObject& o = scene->CreateObject("ui", &parent.GetTransform());
            o.AddComponent<RectTransform>().Pin(anchor, size, at);
            return o;
        };
        auto text = [](SceneObject& o, std::string value, int size, glm::vec4 color) -> Text& {
            Text& t = o.AddComponent<Text>();
            t.text = std::move(value);
            t.fontSize = size;
            t.color = color;
            t.bold = true;
            return t;
        };
        for (int i = 0; i < 12; ++i) {
            // Four columns 255 apart and three rows 140 apart: panel 5 is at x = -125, y = 400.
            // The coin and the amount are children of the panel, so their anchors are relative to
            // it.
            const glm::vec2 at((i % 4) * 255.0f - 380.0f, 540.0f - (i / 4) * 140.0f);
            Image& panel = add(canvas, {0.5f, 0.5f}, {230, 110}, at).AddComponent<Image>();
            panel.sprite = "panel";
            panel.color = {0.1f, 0.1f, 0.15f, 0.6f};
            Image& coin = add(panel, {0.0f, 0.5f}, {70, 70}, {47, 0}).AddComponent<Image>();
            coin.sprite = "coin";
            coin.color = {1, 0.8f, 0.2f, 1};
            text(add(panel, {0.62f, 0.5f}, {140, 110}), fmt::format("${}", 1250 * (i + 1)), 44, {1, 1, 1, 1});
        }
        Image& bar = add(canvas, {0.5f, 0.95f}, {800, 40}).AddComponent<Image>();
        bar.type = Image::Type::Filled;
        bar.SetFillAmount(0.62f);
        bar.color = {0.2f, 0.8f, 0.3f, 1};
        text(add(canvas, {0.5f, 0.98f}, {1080, 80}), "LEVEL 27", 64, {1, 1, 1, 1});
        Image& timer = add(canvas, {0.15f, 0.16f}, {200, 200}).AddComponent<Image>();
        timer.sprite = "coin";
        timer.type = Image::Type::Filled;
        // A radial fill on the round sprite shows the timer as a pie, 40% full.
        timer.fillMethod = Image::FillMethod::Radial360;
        timer.fillOrigin = 2;
        timer.SetFillAmount(0.4f);
        Text& hint = text(add(canvas, {0.62f, 0.16f}, {740, 300}),
                          "Drag to steer the couple and grab the money before the guards see you", 48,
                          {0.1f, 0.1f, 0.1f, 1});
        hint.bold = false;
        hint.alignment = Text::Alignment::MiddleLeft;
    }

    // Draws the scene as it stands at time t in seconds. The camera moves 6 units a second and
    // jumps back every 20 units, so at t = 4 it has z = -5. The stacks sway up to 4 degrees either
    // way, one radian out of step, which gives 300 cubes new world transforms each frame.
    void Frame(float t) {
        window->MakeCurrent();
        camera->SetPosition({0, 7, -9 + std::fmod(t * 6.0f, 20.0f)});
        for (std::size_t i = 0; i < stacks.size(); ++i) {
            stacks[i]->SetLocalEulerAngles({0, 0, 4.0f * std::sin(t * 3.0f + i)});
        }
        renderer->Render(*scene, kScreen);
        renderer->Finish();
    }
};

// The static is initialised on the first call only. A failed build leaves it null for good, so
// later benchmarks skip at once instead of trying again.
HeavyScene* Shared() {
    static std::unique_ptr<HeavyScene> scene = [] {
        auto s = std::make_unique<HeavyScene>();
        if (!s->Build()) s.reset();
        return s;
    }();
    return scene.get();
}

void BM_RenderHeavyScene(benchmark::State& state) {
    HeavyScene* heavy = Shared();
    if (heavy == nullptr) {
        state.SkipWithError("no offscreen OpenGL context");
        return;
    }
    heavy->renderer->Options().instancing = state.range(0) != 0;
    float t = 0.0f;
    heavy->Frame(t);  // the first frame uploads meshes, glyphs and sprites
    // Taken after the warm-up frame, so the uploads don't count in main_cpu_ms.
    const double cpuStart = bench::ThreadCpuSeconds();
    for (auto _ : state) {
        t += 1.0f / 60.0f;
        heavy->Frame(t);
    }
    // kAvgIterations divides the total by the iteration count: 2000 ms over 500 frames reports 4.
    state.counters["main_cpu_ms"] = benchmark::Counter((bench::ThreadCpuSeconds() - cpuStart) * 1000.0,
                                                       benchmark::Counter::kAvgIterations);
    const RenderStats& stats = heavy->renderer->Stats();
    // kIsRate divides by the elapsed time, which UseRealTime makes wall time: 120 frames in 2 s
    // report 60.
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // The stats are read once after the loop and describe the last frame, not a sum over the run.
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["objects"] = stats.instances;
    state.counters["triangles"] = stats.triangles;
    state.SetLabel(state.range(0) != 0 ? "instanced" : "one draw per object");
}
// The CPU column is the whole process's (the driver's rasteriser threads included), main_cpu_ms
// this thread's.
BENCHMARK(BM_RenderHeavyScene)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->MinTime(3.0);

// Draw-call bound: 3000 small cubes of 4 colours in a small viewport, where the per-draw
// cost of the driver shows rather than the pixels.
void BM_RenderManySmallObjects(benchmark::State& state) {
    HeavyScene* heavy = Shared();
    if (heavy == nullptr) {
        state.SkipWithError("no offscreen OpenGL context");
        return;
    }
    // Built once and kept for both settings of the instancing option. Its construction finishes
    // after that of the shared scene, so at exit it is destroyed first, while the window and
    // renderer still exist.
    static std::unique_ptr<Scene> crowd = [] {
        auto scene = std::make_unique<Scene>();
        constexpr glm::ivec2 kSmall{270, 480};
        scene->SetScreenSize(kSmall);
        SceneObject& cameraObject = scene->CreateObject("Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.AddComponent<Camera>();
        cameraObject.GetTransform().SetPosition({0, 0, -40});
        const std::array<std::shared_ptr<Material>, 4> colours{
            Material::Create("a", {1, 0, 0, 1}), Material::Create("b", {0, 1, 0, 1}),
            Material::Create("c", {0, 0, 1, 1}), Material::Create("d", {1, 1, 0, 1})};
        for (int i = 0; i < 3000; ++i) {
            SceneObject& cube = scene->CreateObject("Cube");
            // A grid of 30 by 25 cubes in four layers of 750. Cube 1000 is at x = -4, y = -3.2, z
            // = 2.
            cube.GetTransform().SetPosition(
                {(i % 30 - 15) * 0.8f, (i / 30 % 25 - 12) * 0.8f, (i / 750) * 2.0f});
            cube.GetTransform().SetLocalScale(glm::vec3(0.4f));
            cube.AddComponent<MeshRenderer>(PrimitiveKind::Cube, colours[i % 4]);
        }
        return scene;
    }();
    heavy->renderer->Options().instancing = state.range(0) != 0;
    heavy->window->MakeCurrent();
    for (auto _ : state) {
        // Nothing in the crowd moves, so each iteration draws the same picture at 270 by 480.
        heavy->renderer->Render(*crowd, crowd->ScreenSize());
        heavy->renderer->Finish();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = heavy->renderer->Stats().drawCalls;
    state.SetLabel(state.range(0) != 0 ? "instanced" : "one draw per object");
}
// The argument is the instancing switch: 1 runs first with it on, then 0 with it off, for at least
// two seconds each.
BENCHMARK(BM_RenderManySmallObjects)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

}  // namespace
