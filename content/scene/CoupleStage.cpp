#include "content/scene/CoupleStage.h"

#include "content/templates/RoadObjectParts.h"
#include "content/ui/UiColors.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"

namespace content {

// The couple stands side by side, facing the camera, with the platform at the angle it has when
// the stage is first shown.
CoupleStage BuildCoupleStage(engine::Scene& scene, const std::string& name, glm::vec3 position) {
    CoupleStage stage;
    stage.root = &scene.CreateObject(name, nullptr, false);
    engine::Transform& root = stage.root->GetTransform();
    root.SetPosition(position);
    engine::SceneObject& platform = AddGroup(root, name + "Platform");
    AddPart(platform.GetTransform(), "Disc", engine::PrimitiveKind::Cylinder, UiColors::kPink,
            {{0.0f, -0.1f, 0.0f}, {3.4f, 0.1f, 3.4f}});
    AddPart(platform.GetTransform(), "Rim", engine::PrimitiveKind::Cylinder, UiColors::kGold,
            {{0.0f, -0.14f, 0.0f}, {3.6f, 0.08f, 3.6f}});
    // At the opening angle (-90 about y) local +z points to the camera's left.
    stage.thiefPoint = &AddGroup(platform.GetTransform(), "ThiefStand",
                                 {{0.0f, 0.0f, 0.75f}, glm::vec3(1.0f), {0.0f, -90.0f, 0.0f}})
                            .GetTransform();
    stage.beautyPoint = &AddGroup(platform.GetTransform(), "BeautyStand",
                                  {{0.0f, 0.0f, -0.75f}, glm::vec3(1.0f), {0.0f, -90.0f, 0.0f}})
                             .GetTransform();
    stage.platform = &platform.GetTransform();
    engine::SceneObject& eye =
        AddGroup(root, name + "Camera", {{0.0f, 2.4f, -8.6f}, glm::vec3(1.0f), {19.0f, 0.0f, 0.0f}});
    eye.SetTag("MainCamera");
    eye.AddComponent<engine::Camera>().fieldOfView = 50.0f;
    return stage;
}

}  // namespace content
