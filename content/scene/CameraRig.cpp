#include "content/scene/CameraRig.h"

#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"
#include "game/flow/CameraManager.h"
#include "game/flow/SmoothFollow.h"
#include "game/player/PlayerMovement.h"

#include <cmath>

namespace content {
namespace {

// High behind the couple, with the picture moved down: the couple runs in the lower third
// and the road ahead fills the middle up to a horizon a third of the way down.
constexpr float kHeight = 7.5f;
constexpr float kBehind = 7.57f;  // the remote default of the distance behind
constexpr float kHorizontalFov = 50.0f;
constexpr float kPictureDown = 0.15f;

}  // namespace

game::CameraManager& BuildCameraRig(engine::Scene& scene) {
    engine::SceneObject& object = scene.CreateObject("Main Camera", nullptr, false);
    object.SetTag("MainCamera");
    // Off the road the camera keeps this offset to the couple, whose group rides above the road;
    // pitched at the road ahead as it will be on the road, the start tap turns nothing.
    const float above = kHeight + game::PlayerMovement::kRoadLift;
    const float pitch = std::atan2(above, kBehind + game::SmoothFollow::kLookAhead) * 57.29578f;
    object.GetTransform().SetPosition({0.0f, above, -kBehind});
    object.GetTransform().SetEulerAngles({pitch, 0.0f, 0.0f});
    auto& camera = object.AddComponent<engine::Camera>();
    camera.nearClipPlane = 0.3f;
    camera.farClipPlane = 300.0f;
    camera.lensShift = {0.0f, -kPictureDown};
    auto& follow = object.AddComponent<game::SmoothFollow>();
    follow.Speed = 4.0f;
    follow.Offset = {0.0f, -kHeight, kBehind};
    follow.InitializeOffsetOnStart = false;
    auto& manager = object.AddComponent<game::CameraManager>();
    manager.horizontalFoV = kHorizontalFov;
    manager.FitTheCameraHorizontally = true;
    manager.SmoothFollow = &follow;
    object.SetActive(true);
    return manager;
}

}  // namespace content
