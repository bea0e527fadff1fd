#include "content/templates/LevelEndPieces.h"

#include "content/TemplateTable.h"
#include "content/templates/RoadObjectParts.h"
#include "content/templates/TemplateIds.h"
#include "content/templates/WorldLabel.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Text.h"
#include "game/levelend/FinishCube.h"
#include "game/levelend/FinishLadderCube.h"
#include "game/levelend/LevelEnd.h"

#include <cmath>

namespace content {
namespace {

using engine::PrimitiveKind;
using namespace LevelEndSizes;

const glm::vec4 kWhite{1.0f};
const glm::vec4 kInk{0.12f, 0.1f, 0.18f, 1.0f};

// Only seen: the pile reaches for the cubes with one trigger of the finish's (LevelEnd::pileReach).
void BuildMoneyBill(engine::SceneObject& root) {
    AddMoneyStack(root.GetTransform(), "Bills", {{0.0f, -0.24f, 0.0f}, {7.0f, 1.0f, 5.5f}}, 8);
}

void BuildTowerCube(engine::SceneObject& root) {
    auto& cube = root.AddComponent<game::FinishCube>();
    engine::Transform& t = root.GetTransform();
    // The origin is the cube's foot; the height comes from the root's y scale, which stays 1.
    cube.rnd = &AddPart(t, "Block", PrimitiveKind::Cube, kWhite,
                        {{0.0f, kTowerCubeHeight / 2, 0.0f}, {3.0f, 0.96f, 2.0f}});
    // Reaches forward over the money pile in front of the tower; on the root, which hears the contact.
    auto& trigger = root.AddComponent<engine::BoxCollider>();
    trigger.SetTrigger(true);
    trigger.SetSize({3.0f, 0.9f, 5.0f});
    trigger.SetCenter({0.0f, kTowerCubeHeight / 2, -1.5f});
    cube.col = &trigger;
    cube.xText = &AddWorldLabel(t, "Multiplier", {0.0f, kTowerCubeHeight / 2, -1.3f}, {280.0f, 140.0f}, "x1",
                                70, kInk);
    engine::SceneObject& marker = AddGroup(t, "BestMarker", {{-2.2f, kTowerCubeHeight / 2, -0.6f}});
    AddPart(marker.GetTransform(), "Arrow", PrimitiveKind::Cube, Colors::kHeart,
            {{}, {0.5f, 0.5f, 0.5f}, {0.0f, 0.0f, 45.0f}});
    AddWorldLabel(marker.GetTransform(), "Best", {-0.3f, 0.55f, -0.3f}, {200.0f, 70.0f}, "BEST", 56,
                  Colors::kHeart);
    marker.SetActive(false);
    cube.indicator = &marker;
}

void BuildLadderCube(engine::SceneObject& root) {
    auto& cube = root.AddComponent<game::FinishLadderCube>();
    engine::Transform& t = root.GetTransform();
    // The top face is a quarter above the origin; each cube stands a quarter higher than the last.
    cube.rnd = &AddPart(t, "Step", PrimitiveKind::Cube, kWhite,
                        {{0.0f, -0.25f, 0.0f}, {kLadderWidth, 1.0f, kLadderDepth - 0.03f}});
    // The walking surface: a slope from this step's front half-way up to the next, so the group
    // walks up the stairs instead of butting into each riser.
    const float slope = std::atan(kLadderRise / kLadderDepth);
    engine::SceneObject& ramp = AddGroup(
        t, "Ramp", {{0.0f, 0.25f - 0.25f, 0.0f}, glm::vec3(1.0f), {-glm::degrees(slope), 0.0f, 0.0f}});
    auto& surface = ramp.AddComponent<engine::BoxCollider>();
    surface.SetSize({kLadderWidth, 0.5f, kLadderDepth + 0.1f});
    surface.SetCenter({0.0f, 0.0f, 0.0f});
    engine::SceneObject& contact = AddGroup(t, "Contact");
    contact.SetTag(game::FinishLadderCube::kTag);
    auto& trigger = contact.AddComponent<engine::BoxCollider>();
    trigger.SetTrigger(true);
    trigger.SetSize({kLadderWidth, 1.0f, 1.0f});
    trigger.SetCenter({0.0f, 0.75f, -kLadderDepth / 2 + 0.6f});
    cube.col = &trigger;
    // Both labels lie on the step, read from behind the couple.
    engine::Text& multiplier =
        AddWorldLabel(t, "Multiplier", {0.0f, 0.65f, 0.5f}, {500.0f, 115.0f}, "1x", 100, kWhite);
    multiplier.GetTransform().Parent()->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    engine::Text& threshold =
        AddWorldLabel(t, "Threshold", {0.0f, 0.55f, -0.85f}, {500.0f, 90.0f}, "$0", 70, kInk);
    threshold.GetTransform().Parent()->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    cube.xText = &multiplier;
    cube.moneyText = &threshold;
    engine::SceneObject& sparks =
        AddGroup(t, "Sparks", {{0.0f, 0.4f, 0.0f}, glm::vec3(1.0f), {-90.0f, 0.0f, 0.0f}});
    engine::ParticleSettings burst = GoldBurst(24, 0.5f, 0.6f);
    burst.playOnAwake = false;
    cube.effects.push_back(&sparks.AddComponent<engine::ParticleEffect>(burst));
}

}  // namespace

void AddLevelEndPieceTemplates(TemplateTable& table) {
    table.Add(TemplateIds::kFinishMoneyBundle,
              std::make_shared<engine::ObjectTemplate>("LevelEndMoney", BuildMoneyBill), 60);
    table.Add(TemplateIds::kFinishCube,
              std::make_shared<engine::ObjectTemplate>("FinishCube", BuildTowerCube),
              game::LevelEnd::kCubeCount);
    table.Add(TemplateIds::kLadderCube,
              std::make_shared<engine::ObjectTemplate>("FinishLadderCube", BuildLadderCube), 12);
}

}  // namespace content
