#include "content/templates/PlatformTemplates.h"

#include "content/Look.h"
#include "content/TemplateTable.h"
#include "content/templates/RoadObjectParts.h"
#include "content/templates/TemplateIds.h"
#include "engine/core/Scene.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "game/collectables/PlatformBase.h"
#include "game/flow/LevelManager.h"

namespace content {
namespace {

using engine::PrimitiveKind;

constexpr glm::vec3 kSize{6.0f, 0.4f, 10.0f};

// Where a level has a road, the road draws the way along its curves and its kerbs; the
// platforms under it, straight pieces, are only felt. Without a road they are the way.
class PlatformLook : public engine::Component {
  public:
    engine::SceneObject* look = nullptr;
    void OnEnable() override {
        if (look) look->SetActive(!game::LevelManager::isPath);
    }
};

void BuildPlatform(engine::SceneObject& root) {
    auto& platform = root.AddComponent<game::PlatformBase>();
    MakePlaceable(root, TemplateIds::kPlatform, false);
    // The walking surface is the top face, at the platform's origin.
    auto& ground = root.AddComponent<engine::BoxCollider>();
    ground.SetSize(kSize);
    ground.SetCenter({0.0f, -kSize.y / 2, 0.0f});
    engine::SceneObject& look = AddGroup(root.GetTransform(), "Look");
    root.AddComponent<PlatformLook>().look = &look;
    engine::Transform& t = look.GetTransform();
    platform.Visual = &AddPart(t, "Slab", PrimitiveKind::Cube, Look::PlatformMaterial(),
                               {{0.0f, -kSize.y / 2, 0.0f}, kSize});
    for (const float side : {-1.0f, 1.0f}) {
        AddPart(t, side < 0 ? "KerbLeft" : "KerbRight", PrimitiveKind::Cube, Look::KerbMaterial(),
                {{side * (kSize.x - Look::kKerbWidth) / 2, Look::kKerbHeight / 2, 0.0f},
                 {Look::kKerbWidth, Look::kKerbHeight, kSize.z}});
    }
    for (int i = 0; i < 3; ++i) {
        AddPart(t, "Dash" + std::to_string(i + 1), PrimitiveKind::Cube, Look::KerbMaterial(),
                {{0.0f, 0.01f, -3.3f + 3.3f * static_cast<float>(i)}, {0.14f, 0.04f, 1.6f}});
    }
}

}  // namespace

void AddPlatformTemplates(TemplateTable& table) {
    table.Add(TemplateIds::kPlatform, std::make_shared<engine::ObjectTemplate>("Platform", BuildPlatform),
              10);
}

}  // namespace content
