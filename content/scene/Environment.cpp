#include "content/scene/Environment.h"

#include "content/Look.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderSettings.h"

#include <fmt/format.h>

namespace content {

namespace {

// A skyline on the horizon, left and right of the road's way, half lost in the fog.
engine::SceneObject& BuildBuildings(engine::Scene& scene) {
    static const std::shared_ptr<engine::Material> material =
        engine::Material::Create("Building", glm::vec4(0.62f, 0.70f, 0.86f, 1.0f));
    engine::SceneObject& buildings = scene.CreateObject("Buildings");
    for (int i = 0; i < 16; ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        const float x = side * (45.0f + static_cast<float>((i * 37) % 70));
        const float z = 120.0f + static_cast<float>((i * 53) % 160);
        const float height = 14.0f + static_cast<float>((i * 29) % 26);
        engine::SceneObject& tower =
            scene.CreateObject(fmt::format("Building{}", i), &buildings.GetTransform());
        tower.GetTransform().SetPosition({x, -14.0f + height / 2.0f, z});
        tower.GetTransform().SetLocalScale({10.0f + static_cast<float>(i % 3) * 3.0f, height, 10.0f});
        auto& renderer = tower.AddComponent<engine::MeshRenderer>(engine::PrimitiveKind::Cube, material);
        renderer.castBlobShadow = false;
    }
    return buildings;
}

}  // namespace

engine::SceneObject& BuildEnvironment(engine::Scene& scene) {
    engine::SceneObject& sun = scene.CreateObject("Sun");
    sun.GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    auto& light = sun.AddComponent<engine::Light>();
    light.color = glm::vec3(1.0f, 0.97f, 0.92f);
    light.intensity = 0.75f;

    // A calm sea far below the road gives the floating track depth; the fog melts its edge into the sky.
    engine::SceneObject& sea = scene.CreateObject("Sea");
    sea.GetTransform().SetPosition({0.0f, -14.0f, 150.0f});
    sea.GetTransform().SetLocalScale({900.0f, 1.0f, 900.0f});
    auto& water = sea.AddComponent<engine::MeshRenderer>(engine::PrimitiveKind::Plane, Look::SeaMaterial());
    water.castBlobShadow = false;

    auto& settings = scene.CreateObject("RenderSettings").AddComponent<engine::RenderSettings>();
    settings.skyTopColor = Look::kSkyTop;
    settings.skyBottomColor = Look::kSkyBottom;
    // The camera sees some 15 degrees above the horizon: the gradient spans that.
    settings.skyBlendHeight = 0.26f;
    settings.clearColor = Look::kSkyBottom;
    settings.ambientColor = Look::kAmbient;
    settings.fog = true;
    settings.fogColor = Look::kSkyBottom;
    settings.fogStart = 35.0f;
    settings.fogEnd = 110.0f;
    return BuildBuildings(scene);
}

}  // namespace content
