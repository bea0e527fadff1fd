#include "content/templates/BankcaseTemplates.h"
#include "content/characters/CharacterSets.h"

#include "content/TemplateTable.h"
#include "content/templates/RoadObjectParts.h"
#include "content/templates/TemplateIds.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/collectables/BankcaseCollectable.h"

namespace content {
namespace {

using engine::PrimitiveKind;

constexpr glm::vec4 kSteel{0.52f, 0.58f, 0.66f, 1.0f};
constexpr float kSize = 1.2f;

void BuildBankcase(engine::SceneObject& root) {
    // Each safe has materials of its own: a knocked-away safe fades alone.
    auto normal = engine::Material::Create("SafeSteel", kSteel);
    auto fade = engine::Material::Create("SafeSteelFade", kSteel);
    fade->transparent = true;

    auto& body = root.AddComponent<engine::RigidBody>();
    body.SetKinematic(true);
    body.SetMass(2.0f);
    auto& safe = root.AddComponent<game::BankcaseCollectable>();
    MakePlaceable(root, TemplateIds::kBankcase, true);
    // The body's volume turns solid when the safe is knocked away; the reach ahead stays a trigger.
    const glm::vec3 volume(kSize), centre{0.0f, kSize / 2, 0.0f};
    safe.col = &AddCollectableTrigger(root, volume, centre);
    safe.colliders = {&AddReachAheadTrigger(root, volume, centre, kSafeReachAhead)};
    safe.normalMaterial = normal;
    safe.fadeMaterial = fade;

    engine::Transform& t = root.GetTransform();
    AddPart(t, "Box", PrimitiveKind::Cube, normal, {{0.0f, kSize / 2, 0.0f}, glm::vec3(kSize)})
        .castBlobShadow = true;
    for (const float side : {-1.0f, 1.0f}) {
        AddPart(t, side < 0 ? "FootLeft" : "FootRight", PrimitiveKind::Cube, normal,
                {{side * 0.45f, 0.04f, 0.0f}, {0.2f, 0.08f, 1.1f}});
    }

    // The door hangs from a hinge on its left edge, so turning the hinge by 120 degrees swings it open.
    engine::SceneObject& hinge = AddGroup(t, "CaseDoor", {{-0.48f, kSize / 2, -kSize / 2 - 0.03f}});
    safe.caseDoor = &hinge.GetTransform();
    engine::Transform& door = hinge.GetTransform();
    AddPart(door, "Door", PrimitiveKind::Cube, normal, {{0.48f, 0.0f, 0.0f}, {0.96f, 0.96f, 0.06f}});
    AddPart(door, "Dial", PrimitiveKind::Cylinder, normal,
            {{0.7f, 0.0f, -0.05f}, {0.3f, 0.03f, 0.3f}, {90.0f, 0.0f, 0.0f}});
    AddPart(door, "Handle", PrimitiveKind::Cube, normal, {{0.7f, -0.26f, -0.06f}, {0.26f, 0.05f, 0.05f}});
    // A "wanted" sticker of the thief on the door, swinging open with it.
    safe.face =
        &AddFace(door, {{0.34f, 0.14f, -0.05f}, glm::vec3(0.62f)}, CharacterSetSprite(0, "upgrade_thief"));

    safe.rotatingOutline = &AddOutline(t, 1.0f, Colors::kGold);
}

}  // namespace

void AddBankcaseTemplates(TemplateTable& table) {
    table.Add(TemplateIds::kBankcase, std::make_shared<engine::ObjectTemplate>("Bankcase", BuildBankcase),
              10);
}

}  // namespace content
