#include "content/templates/GuardTemplates.h"
#include "content/characters/CharacterSets.h"

#include "content/TemplateTable.h"
#include "content/templates/PersonParts.h"
#include "content/templates/RoadObjectParts.h"
#include "content/templates/RoadObjectPictures.h"
#include "content/templates/TemplateIds.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "game/collectables/GuardCollectable.h"
#include "game/player/CharacterPoser.h"

namespace content {
namespace {

using engine::PrimitiveKind;

constexpr glm::vec4 kNavy{0.13f, 0.2f, 0.42f, 1.0f};
constexpr glm::vec4 kNavyDark{0.09f, 0.12f, 0.24f, 1.0f};
constexpr glm::vec4 kAlertRed{0.95f, 0.12f, 0.1f, 1.0f};

// A pistol pointing along -z from its grip.
engine::SceneObject& AddGun(engine::Transform& parent, const std::string& name, const PartPlace& place) {
    engine::SceneObject& gun = AddGroup(parent, name, place);
    AddPart(gun.GetTransform(), "Grip", PrimitiveKind::Cube, Colors::kGunMetal,
            {{0, -0.08f, 0}, {0.07f, 0.16f, 0.1f}});
    AddPart(gun.GetTransform(), "Barrel", PrimitiveKind::Cube, Colors::kGunMetal,
            {{0, 0.02f, -0.1f}, {0.08f, 0.09f, 0.3f}});
    return gun;
}

void BuildGuard(engine::SceneObject& root) {
    auto& guard = root.AddComponent<game::GuardCollectable>();
    MakePlaceable(root, TemplateIds::kGuard, true);
    guard.col = &AddCollectableTrigger(root, kGuardVolume, kGuardVolumeCentre, kReachAhead);
    DressGuard(root, guard);
}

}  // namespace

void DressGuard(engine::SceneObject& root, game::GuardCollectable& guard) {
    // The minigames turn the guard's first child; the clips pose the body inside it.
    engine::SceneObject& pivot = AddGroup(root.GetTransform(), "Pivot");
    const PersonParts person = AddPerson(pivot.GetTransform(), {kNavy, kNavyDark});
    engine::Transform& body = person.body->GetTransform();
    guard.rend = person.torso;
    guard.normalTexture = Pictures::kGuardUniform;
    guard.loveTexture = Pictures::kGuardUniformLove;
    // The uniform's colour is in its pictures, so the charmed picture can turn it pink.
    guard.rend->material->color = glm::vec4(1.0f);
    guard.rend->material->mainTexture = guard.normalTexture;

    AddPart(body, "Belt", PrimitiveKind::Cube, Colors::kGunMetal, {{0.0f, 0.86f, 0.0f}, {0.6f, 0.08f, 0.4f}});
    AddPart(body, "Badge", PrimitiveKind::Cube, Colors::kGold, {{0.14f, 1.26f, -0.2f}, {0.1f, 0.12f, 0.03f}});
    engine::Transform& head = *person.head;
    AddPart(head, "CapBrim", PrimitiveKind::Cylinder, kNavyDark,
            {{0.0f, 0.16f, -0.04f}, {0.5f, 0.02f, 0.52f}});
    AddPart(head, "CapCrown", PrimitiveKind::Cylinder, kNavy, {{0.0f, 0.24f, 0.0f}, {0.44f, 0.08f, 0.44f}});
    // The siren on the cap says "danger" until the beauty has charmed him.
    auto& siren =
        AddPart(head, "Siren", PrimitiveKind::Sphere, kAlertRed, {{0.0f, 0.36f, 0.0f}, glm::vec3(0.14f)});
    siren.material->emission = {0.8f, 0.05f, 0.05f};
    guard.afterTriggerObjects = {&siren.Object()};

    // Holstered on the hip, barrel down; drawn, along the arm that the aiming clip raises at the couple.
    guard.idleGun = &AddGun(body, "IdleGun", {{0.36f, 0.78f, 0.0f}, glm::vec3(1.0f), {-90.0f, 0.0f, 0.0f}});
    AddPart(guard.idleGun->GetTransform(), "Holster", PrimitiveKind::Cube,
            glm::vec4(0.36f, 0.22f, 0.12f, 1.0f), {{0.0f, 0.0f, -0.08f}, {0.11f, 0.14f, 0.26f}});
    guard.hitGun =
        &AddGun(*person.rightArm, "HitGun", {{0.0f, -0.62f, -0.06f}, glm::vec3(1.8f), {-90.0f, 0.0f, 0.0f}});

    // The outline must be the guard's first spinner: the hearts spin as well.
    AddOutline(root.GetTransform(), 0.7f, {1.0f, 0.35f, 0.25f, 1.0f});
    // He dreams of the beauty: her portrait floats over his head.
    guard.face = &AddFace(root.GetTransform(), {{0.0f, 2.75f, 0.0f}, glm::vec3(1.1f)},
                          CharacterSetSprite(0, "beauty_pp"));
    guard.loveParticle = &AddHearts(root.GetTransform(), {0.0f, 2.25f, 0.0f});

    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetRuntimeController(GuardAnimations());
    guard.animator = &animator;
    root.AddComponent<game::CharacterPoser>().onlyInView = true;
}

void AddGuardTemplates(TemplateTable& table) {
    table.Add(TemplateIds::kGuard, std::make_shared<engine::ObjectTemplate>("Guard", BuildGuard), 10);
}

}  // namespace content
