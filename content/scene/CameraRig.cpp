#include "content/scene/CameraRig.h"

#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"
#include "game/flow/CameraManager.h"
#include "game/flow/SmoothFollow.h"

namespace content {

game::CameraManager& BuildCameraRig(engine::Scene& scene) {
    engine::SceneObject& object = scene.CreateObject("Main Camera", nullptr, false);
    object.SetTag("MainCamera");
    object.GetTransform().SetPosition({0.0f, 6.5f, -7.5f});
    object.GetTransform().SetEulerAngles({28.0f, 0.0f, 0.0f});
    auto& camera = object.AddComponent<engine::Camera>();
    camera.nearClipPlane = 0.3f;
    camera.farClipPlane = 300.0f;
    auto& follow = object.AddComponent<game::SmoothFollow>();
    follow.Speed = 4.0f;
    follow.Offset = {0.0f, -6.5f, 7.57f};
    follow.InitializeOffsetOnStart = false;
    auto& manager = object.AddComponent<game::CameraManager>();
    manager.horizontalFoV = 62.0f;
    manager.FitTheCameraHorizontally = true;
    manager.SmoothFollow = &follow;
    object.SetActive(true);
    return manager;
}

}  // namespace content
