#include "content/scene/Environment.h"

#include "content/Look.h"
#include "engine/core/Scene.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

namespace content {

void BuildEnvironment(engine::Scene& scene) {
    engine::SceneObject& sun = scene.CreateObject("Sun");
    sun.GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    auto& light = sun.AddComponent<engine::Light>();
    light.color = glm::vec3(1.0f, 0.97f, 0.92f);
    light.intensity = 0.75f;

    auto& settings = scene.CreateObject("RenderSettings").AddComponent<engine::RenderSettings>();
    settings.skyTopColor = Look::kSkyTop;
    settings.skyBottomColor = Look::kSkyBottom;
    settings.clearColor = Look::kSkyBottom;
    settings.ambientColor = Look::kAmbient;
    settings.fog = true;
    settings.fogColor = Look::kFog;
    settings.fogStart = 35.0f;
    settings.fogEnd = 110.0f;
}

}  // namespace content
