/*
 * Creates the quality manager and a hidden frame-rate label, and links the two. The camera and the
 * render settings are looked up while building, so both must be in the scene before this is
 * called.
 */
#include "content/scene/DeviceQuality.h"

#include "content/ui/UiBuilder.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/ui/Text.h"
#include "game/device/DeviceQualityManager.h"
#include "game/device/FrameRateLabel.h"

namespace content {

game::DeviceQualityManager& BuildDeviceQuality(engine::Scene& scene, engine::SceneObject& buildings,
                                               engine::Transform& hud) {
    engine::Text& rate = UiLabel(hud, "FPSProfiler", {{0.0f, 1.0f}, {260.0f, 70.0f}, {150.0f, -330.0f}},
                                 "FPS", 44, glm::vec4(0.1f, 0.1f, 0.1f, 1.0f));
    rate.raycastTarget = false;
    rate.Object().SetActive(false);

    // Kept inactive while its fields are filled and switched on last, so the manager does not
    // start with half its links.
    engine::SceneObject& object = scene.CreateObject("DeviceQuality", nullptr, false);
    auto& quality = object.AddComponent<game::DeviceQualityManager>();
    quality.FPSProfiler = &rate.Object();
    quality.buildings = &buildings;
    quality.MainCamera = engine::Camera::Main(scene);
    quality.Quality = scene.FindObjectOfType<engine::RenderSettings>();
    // The label component lives on the hidden text object, so activating that object brings up
    // both together.
    auto& label = rate.Object().AddComponent<game::FrameRateLabel>();
    label.label = &rate;
    label.quality = &quality;
    object.SetActive(true);
    return quality;
}

}  // namespace content
