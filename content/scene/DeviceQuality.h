#pragma once

namespace engine {
class Scene;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {
class DeviceQualityManager;
}

namespace content {

// The quality manager with what it lowers (the render settings, the main camera, the buildings) and its
// frame-rate overlay, hidden, in the corner of the HUD.
game::DeviceQualityManager& BuildDeviceQuality(engine::Scene& scene, engine::SceneObject& buildings,
                                               engine::Transform& hud);

}  // namespace content
