#pragma once

namespace engine {
class Scene;
}

namespace game {
class CameraManager;
}

namespace content {

// The main camera behind and above the couple, with its manager and follow
// component, the sun and the sky. Call after the game manager exists.
game::CameraManager& BuildCameraRig(engine::Scene& scene);

}  // namespace content
