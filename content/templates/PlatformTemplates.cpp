#include "content/templates/PlatformTemplates.h"

#include "content/TemplateTable.h"
#include "content/templates/RoadObjectParts.h"
#include "content/templates/TemplateIds.h"
#include "engine/core/Scene.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "game/collectables/PlatformBase.h"

namespace content {
namespace {

using engine::PrimitiveKind;

constexpr glm::vec3 kSize{6.0f, 0.4f, 10.0f};

void BuildPlatform(engine::SceneObject& root) {
    auto& platform = root.AddComponent<game::PlatformBase>();
    MakePlaceable(root, TemplateIds::kPlatform, false);
    // The walking surface is the top face, at the platform's origin.
    auto& ground = root.AddComponent<engine::BoxCollider>();
    ground.SetSize(kSize);
    ground.SetCenter({0.0f, -kSize.y / 2, 0.0f});
    engine::Transform& t = root.GetTransform();
    platform.Visual = &AddPart(t, "Slab", PrimitiveKind::Cube, glm::vec4(0.42f, 0.44f, 0.5f, 1.0f),
                               {{0.0f, -kSize.y / 2, 0.0f}, kSize});
    for (const float side : {-1.0f, 1.0f}) {
        AddPart(t, side < 0 ? "KerbLeft" : "KerbRight", PrimitiveKind::Cube,
                glm::vec4(0.92f, 0.92f, 0.92f, 1.0f),
                {{side * (kSize.x / 2 - 0.1f), 0.02f, 0.0f}, {0.2f, 0.08f, kSize.z}});
    }
    for (int i = 0; i < 3; ++i) {
        AddPart(t, "Dash" + std::to_string(i + 1), PrimitiveKind::Cube, glm::vec4(1.0f, 0.85f, 0.3f, 1.0f),
                {{0.0f, 0.01f, -3.3f + 3.3f * static_cast<float>(i)}, {0.14f, 0.04f, 1.6f}});
    }
}

}  // namespace

void AddPlatformTemplates(TemplateTable& table) {
    table.Add(TemplateIds::kPlatform, std::make_shared<engine::ObjectTemplate>("Platform", BuildPlatform),
              10);
}

}  // namespace content
