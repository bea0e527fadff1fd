/*
 * Builds the box and the hand on a common base and registers both. AddObstacle gives the root its
 * kinematic body, behaviour, placeable setup and trigger; BuildBox and BuildHand then add the
 * visible parts. The trigger sizes and the part sizes are separate numbers, so reshaping one calls
 * for a look at the other.
 */
#include "content/templates/ObstacleTemplates.h"

#include "content/TemplateTable.h"
#include "content/templates/RoadObjectParts.h"
#include "content/templates/TemplateIds.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/collectables/BoxObstacle.h"
#include "game/collectables/HandObstacle.h"

namespace content {
namespace {

using engine::PrimitiveKind;

constexpr glm::vec4 kCrate{0.93f, 0.52f, 0.16f, 1.0f};
constexpr glm::vec4 kGlove{0.97f, 0.97f, 0.95f, 1.0f};
constexpr glm::vec4 kCuff{0.85f, 0.2f, 0.2f, 1.0f};

// A kinematic body with the trigger the characters touch; knocked away, it becomes solid.
template <typename T>
T& AddObstacle(engine::SceneObject& root, int prefabId, glm::vec3 size, glm::vec3 center) {
    // Gravity and contacts do not move a kinematic body, so the obstacle keeps its place until
    // that is switched off.
    auto& body = root.AddComponent<engine::RigidBody>();
    body.SetKinematic(true);
    auto& obstacle = root.AddComponent<T>();
    MakePlaceable(root, prefabId, true);
    // T needs a member named col that takes the trigger's address.
    obstacle.col = &AddCollectableTrigger(root, size, center, kSolidReachAhead);
    return obstacle;
}

void BuildBox(engine::SceneObject& root) {
    AddObstacle<game::BoxObstacle>(root, TemplateIds::kBoxObstacle, glm::vec3(1.0f), {0.0f, 0.5f, 0.0f});
    // The crate is the box's one fadable renderer; nothing else on it would fade along.
    auto crate = engine::Material::Create("Crate", kCrate);
    // The crate starts at alpha 1 and looks solid; the flag is there so that a lower alpha can
    // show later.
    crate->transparent = true;
    AddPart(root.GetTransform(), "Crate", PrimitiveKind::Cube, crate, {{0.0f, 0.5f, 0.0f}}).castBlobShadow =
        true;
}

void BuildHand(engine::SceneObject& root) {
    AddObstacle<game::HandObstacle>(root, TemplateIds::kHandObstacle, {1.1f, 1.6f, 0.5f}, {0.0f, 0.8f, 0.0f});
    // A big cartoon glove standing on its cuff, palm towards the couple.
    auto glove = engine::Material::Create("Glove", kGlove);
    engine::Transform& t = root.GetTransform();
    AddPart(t, "Palm", PrimitiveKind::Cube, glove, {{0.0f, 0.75f, 0.0f}, {0.8f, 0.7f, 0.3f}}).castBlobShadow =
        true;
    for (int i = 0; i < 4; ++i) {
        // x runs -0.3, -0.1, 0.1, 0.3; fingers 0.17 wide leave gaps of 0.03.
        const float x = -0.3f + 0.2f * static_cast<float>(i);
        // The outer two are shorter. A centre at 1.1 + length sets each finger's foot on the
        // palm's top edge, 0.75 + 0.35 = 1.1.
        const float length = i == 0 || i == 3 ? 0.22f : 0.28f;
        AddPart(t, "Finger" + std::to_string(i + 1), PrimitiveKind::Capsule, glove,
                {{x, 1.1f + length, 0.0f}, {0.17f, length, 0.2f}});
    }
    AddPart(t, "Thumb", PrimitiveKind::Capsule, glove,
            {{-0.5f, 0.85f, 0.0f}, {0.17f, 0.22f, 0.2f}, {0.0f, 0.0f, 40.0f}});
    // The cuff reaches up to 0.5 and the palm starts at 0.4, so the overlap leaves no gap between
    // them.
    AddPart(t, "Cuff", PrimitiveKind::Cylinder, kCuff, {{0.0f, 0.25f, 0.0f}, {0.86f, 0.25f, 0.4f}});
}

}  // namespace

void AddObstacleTemplates(TemplateTable& table) {
    table.Add(TemplateIds::kBoxObstacle, std::make_shared<engine::ObjectTemplate>("BoxObstacle", BuildBox),
              15);
    table.Add(TemplateIds::kHandObstacle, std::make_shared<engine::ObjectTemplate>("HandObstacle", BuildHand),
              5);
}

}  // namespace content
