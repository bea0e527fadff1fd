#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/path/BezierPath.h"
#include "engine/path/RoadMeshData.h"
#include "engine/path/VertexPath.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralBitmaps.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>

namespace {

using namespace engine;

constexpr glm::ivec2 kScreen{1080, 1920};

// A late-level frame: two runners carrying 300 cubes, a 150-cube tower at the finish,
// 200 objects along a winding road, and a busy screen UI.
struct HeavyScene {
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<Scene> scene;
    std::array<Transform*, 2> stacks{};
    Transform* camera = nullptr;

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
        settings.fogColor = settings.skyBottomColor;
        scene->CreateObject("Sun").AddComponent<Light>().GetTransform().SetEulerAngles({50, -30, 0});

        PathPointsData road;
        road.controlMode = ControlMode::Automatic;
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
        ground.GetTransform().SetPosition({0, -0.3f, 100});
        ground.GetTransform().SetLocalScale({12, 1, 24});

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
            SceneObject& stack = scene->CreateObject("Stack", &runner.GetTransform());
            stack.GetTransform().SetLocalPosition({0, 1.2f, 0.6f});
            stacks[side] = &stack.GetTransform();
            for (int i = 0; i < 150; ++i) {
                SceneObject& cube = scene->CreateObject("Cube", &stack.GetTransform());
                cube.GetTransform().SetLocalPosition({(i % 2) * 0.3f - 0.15f, (i / 2) * 0.16f, 0});
                cube.GetTransform().SetLocalScale({0.28f, 0.14f, 0.4f});
                cube.AddComponent<MeshRenderer>(PrimitiveKind::Cube, money[i % 3]);
            }
        }
        const auto towerMaterials = std::array{Material::Create("towerA", {0.9f, 0.3f, 0.3f, 1}),
                                               Material::Create("towerB", {0.95f, 0.95f, 0.95f, 1})};
        for (int i = 0; i < 150; ++i) {
            SceneObject& cube = scene->CreateObject("Tower");
            cube.GetTransform().SetPosition({(i % 3 - 1) * 0.8f, 0.4f + (i / 3) * 0.8f, 60});
            cube.GetTransform().SetLocalScale(glm::vec3(0.75f));
            cube.AddComponent<MeshRenderer>(PrimitiveKind::Cube, towerMaterials[(i / 3) % 2]);
        }
        const PrimitiveKind kinds[] = {PrimitiveKind::Cylinder, PrimitiveKind::Sphere, PrimitiveKind::Capsule,
                                       PrimitiveKind::Cube};
        std::array<std::shared_ptr<Material>, 8> props;
        for (std::size_t i = 0; i < props.size(); ++i) {
            props[i] = Material::Create("prop", {0.3f + 0.08f * i, 0.5f, 0.9f - 0.1f * i, 1});
        }
        auto gate = Material::Create("gate", {0.3f, 0.6f, 1.0f, 0.45f});
        gate->transparent = true;
        for (int i = 0; i < 200; ++i) {
            const float distance = 8.0f + i * 1.0f;
            SceneObject& prop = scene->CreateObject("Prop");
            const glm::vec3 p = path.GetPointAtDistance(distance, EndOfPathInstruction::Stop);
            prop.GetTransform().SetPosition(p + glm::vec3((i % 5 - 2) * 1.1f, 0.5f, 0));
            const bool isGate = i % 10 == 0;
            auto& r = prop.AddComponent<MeshRenderer>(isGate ? PrimitiveKind::Quad : kinds[i % 4],
                                                      isGate ? gate : props[i % props.size()]);
            if (isGate) prop.GetTransform().SetLocalScale({2.5f, 1.6f, 1});
            r.castBlobShadow = !isGate && i % 2 == 0;
        }
        renderer->Bitmaps().Add("panel", MakeRoundedRect(256, 128, 40));
        renderer->Bitmaps().Add("coin", MakeCircle(96));
        return true;
    }

    // The screen UI of a running level: counters, progress bar, buttons and labels.
    void DrawUi() {
        UiPainter& p = renderer->Painter();
        p.BeginScreen(kScreen);
        for (int i = 0; i < 12; ++i) {
            const glm::vec2 at(40.0f + (i % 4) * 255.0f, 1500.0f - (i / 4) * 140.0f);
            p.DrawSprite("panel", at, at + glm::vec2(230, 110), {0.1f, 0.1f, 0.15f, 0.6f});
            p.DrawSprite("coin", at + glm::vec2(12, 20), at + glm::vec2(82, 90), {1, 0.8f, 0.2f, 1});
            p.DrawText(fmt::format("${}", 1250 * (i + 1)), at + glm::vec2(85, 0), at + glm::vec2(225, 110),
                       {1, 1, 1, 1}, {.size = 44}, true);
        }
        p.DrawFilledSprite("", {140, 1800}, {940, 1840}, {0.2f, 0.8f, 0.3f, 1},
                           {.method = ImageFill::Method::Horizontal, .amount = 0.62f});
        p.DrawText("LEVEL 27", {0, 1840}, {1080, 1920}, {1, 1, 1, 1}, {.size = 64}, true);
        p.DrawFilledSprite("coin", {60, 200}, {260, 400}, {1, 1, 1, 0.9f},
                           {.method = ImageFill::Method::Radial360, .origin = 2, .amount = 0.4f});
        p.DrawText("Drag to steer the couple and grab the money before the guards see you", {300, 150},
                   {1040, 450}, {0.1f, 0.1f, 0.1f, 1}, {.size = 48, .alignment = TextAlignment::MiddleLeft});
        p.End();
    }

    void Frame(float t) {
        camera->SetPosition({0, 7, -9 + std::fmod(t * 6.0f, 20.0f)});
        for (std::size_t i = 0; i < stacks.size(); ++i) {
            stacks[i]->SetLocalEulerAngles({0, 0, 4.0f * std::sin(t * 3.0f + i)});
        }
        renderer->Render(*scene, kScreen);
        DrawUi();
        renderer->Finish();
    }
};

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
    for (auto _ : state) {
        t += 1.0f / 60.0f;
        heavy->Frame(t);
    }
    const RenderStats& stats = heavy->renderer->Stats();
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["objects"] = stats.instances;
    state.SetLabel(state.range(0) != 0 ? "instanced" : "one draw per object");
}
BENCHMARK(BM_RenderHeavyScene)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// Draw-call bound: 3000 small cubes of 4 colours in a small viewport, where the per-draw
// cost of the driver shows rather than the pixels.
void BM_RenderManySmallObjects(benchmark::State& state) {
    HeavyScene* heavy = Shared();
    if (heavy == nullptr) {
        state.SkipWithError("no offscreen OpenGL context");
        return;
    }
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
            cube.GetTransform().SetPosition(
                {(i % 30 - 15) * 0.8f, (i / 30 % 25 - 12) * 0.8f, (i / 750) * 2.0f});
            cube.GetTransform().SetLocalScale(glm::vec3(0.4f));
            cube.AddComponent<MeshRenderer>(PrimitiveKind::Cube, colours[i % 4]);
        }
        return scene;
    }();
    heavy->renderer->Options().instancing = state.range(0) != 0;
    for (auto _ : state) {
        heavy->renderer->Render(*crowd, crowd->ScreenSize());
        heavy->renderer->Finish();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = heavy->renderer->Stats().drawCalls;
    state.SetLabel(state.range(0) != 0 ? "instanced" : "one draw per object");
}
BENCHMARK(BM_RenderManySmallObjects)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

}  // namespace
