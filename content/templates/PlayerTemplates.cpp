/*
 * Registers the player group with its companion templates and holds the function that builds the
 * group. That function first gives the root its captures, components, body and trigger volume,
 * then adds floor, line, characters, rings and money label as child objects. As parts are made,
 * pointers to them go into the controller, the movement and the visuals. Later steps lean on
 * earlier ones: the rings and the label hang on characters that must already exist.
 */
#include "content/templates/PlayerTemplates.h"

#include "content/TemplateTable.h"
#include "content/templates/CarrierTemplates.h"
#include "content/templates/CharacterTemplates.h"
#include "content/templates/JumpAreaTemplates.h"
#include "content/templates/MoneyCounterTemplates.h"
#include "content/templates/RoadObjectParts.h"
#include "content/templates/TemplateIds.h"
#include "content/templates/WorldLabel.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Text.h"
#include "game/core/capture/TransformDataCapture.h"
#include "game/levelend/MoneyLabel.h"
#include "game/player/Character.h"
#include "game/player/CoupleLine.h"
#include "game/player/LookAtCamera.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerStats.h"
#include "game/player/PlayerTrigger.h"
#include "game/player/PlayerVisuals.h"

namespace content {
namespace {

using engine::PrimitiveKind;

// The couple starts a lane apart; the beauty on the right, as at the finish.
constexpr float kLane = 1.0f;
const glm::vec4 kFloor{0.12f, 0.12f, 0.18f, 0.55f};
const glm::vec4 kRing{1.0f, 1.0f, 1.0f, 0.8f};
const glm::vec4 kLine{0.97f, 0.36f, 0.6f, 1.0f};

// A ring around a character's feet; it rides with the character as the couple spreads and closes.
engine::SceneObject& AddRing(game::Character& character, const char* name) {
    engine::SceneObject& ring = AddGroup(character.GetTransform(), name, {{0.0f, 0.02f, 0.0f}});
    AddPart(ring.GetTransform(), "Outer", PrimitiveKind::Cylinder, kRing, {{}, {1.1f, 0.005f, 1.1f}});
    // The inner disc is narrower (0.9 against 1.1) and sits 0.004 higher, so the outer one shows
    // mainly as a rim and the two top faces do not share a plane and flicker.
    AddPart(ring.GetTransform(), "Inner", PrimitiveKind::Cylinder, kFloor,
            {{0.0f, 0.004f, 0.0f}, {0.9f, 0.005f, 0.9f}});
    return ring;
}

void BuildGroup(engine::SceneObject& root, const MoneyCubeMaterials& materials) {
    engine::Transform& t = root.GetTransform();
    root.SetTag("Player");
    MakePlaceable(root, TemplateIds::kPlayer, false);
    // MakePlaceable has just added this capture, so the line has to stay after that call; before
    // it there would be no component to find.
    root.GetComponent<game::TransformDataCapture>()->CacheScale = false;

    auto& movement = root.AddComponent<game::PlayerMovement>();
    auto& controller = root.AddComponent<game::PlayerController>();
    root.AddComponent<game::PlayerTrigger>();
    root.AddComponent<game::PlayerStats>();
    auto& visuals = root.AddComponent<game::PlayerVisuals>();
    controller.moneyMaterial = materials.normal;
    controller.moneyFadeMaterial = materials.faded;

    auto& body = root.AddComponent<engine::RigidBody>();
    body.SetKinematic(true);
    body.SetFreezeRotation(true);
    movement.Rb = &body;
    auto& volume = root.AddComponent<engine::BoxCollider>();
    volume.SetTrigger(true);
    // Reaches 2.8 to either side, well past the characters' starting offsets of 1. The centre lies
    // at half the height of 2, which puts the underside at y 0.
    volume.SetSize({5.6f, 2.0f, 1.0f});
    volume.SetCenter({0.0f, 1.0f, 0.0f});

    // The floor the couple stands on is felt, not seen: the road shows through and the rings and
    // the line between the two make the pair read as one group.
    engine::SceneObject& floor = AddGroup(t, "Floor");
    auto& ground = floor.AddComponent<engine::BoxCollider>();
    ground.SetSize({5.6f, 0.1f, 1.4f});
    // Half the thickness of 0.1 below zero, so the top face lies exactly at y 0, the height at
    // which the characters are placed.
    ground.SetCenter({0.0f, -0.05f, 0.0f});
    controller.floor = &floor.GetTransform();

    // BuildCharacter takes a handle for each character, so both handles come first. They use the
    // same offsets as the characters, plus and minus kLane; change the two together.
    engine::Transform& beautyHandle =
        AddGroup(floor.GetTransform(), "BeautyHandle", {{kLane, 0.0f, 0.0f}}).GetTransform();
    engine::Transform& thiefHandle =
        AddGroup(floor.GetTransform(), "ThiefHandle", {{-kLane, 0.0f, 0.0f}}).GetTransform();

    // The line's points are a fifth of the characters' offsets: the object is five times as wide.
    engine::SceneObject& line = AddGroup(t, "CoupleLine", {{0.0f, 1.0f, 0.0f}, {5.0f, 1.0f, 1.0f}});
    auto& couple = line.AddComponent<game::CoupleLine>();
    couple.segment = &AddPart(line.GetTransform(), "Segment", PrimitiveKind::Cube, kLine, {}).GetTransform();
    couple.width = 0.04f;
    controller.lr = &couple;
    visuals.Renderer = couple.segment->Object().GetComponent<engine::MeshRenderer>();

    // The order matters: the beauty has to be at index 0, because the money label below is hung on
    // that entry.
    controller.characters = {
        &BuildCharacter(root, game::CharacterType::beauty, {kLane, 0.0f, 0.0f}, beautyHandle),
        &BuildCharacter(root, game::CharacterType::thief, {-kLane, 0.0f, 0.0f}, thiefHandle)};
    controller.rings = {&AddRing(*controller.characters[0], "Ring0"),
                        &AddRing(*controller.characters[1], "Ring1")};

    // The tower finish's money label rides with the beauty, whom the camera follows up the pile.
    engine::Text& money = AddWorldLabel(controller.characters[0]->GetTransform(), "LevelEndMoneyCanvas",
                                        {-kLane, 3.4f, 0.0f}, {420.0f, 130.0f}, "0", 110, Colors::kGold);
    // AddWorldLabel hands back the text, while the object to equip and switch is its parent. The
    // label's x of -kLane cancels the beauty's starting x of 1, so it begins over the middle of
    // the group: 1 - 1 = 0.
    engine::SceneObject& label = money.GetTransform().Parent()->Object();
    auto& canvas = label.AddComponent<game::LevelEndMoneyCanvas>();
    canvas.moneyText = &money;
    canvas.panel = &label;
    label.AddComponent<game::LookAtCamera>().opposite = true;
    label.SetActive(false);
    controller.levelendMoneyCanvas = &canvas;
}

}  // namespace

std::shared_ptr<const engine::ObjectTemplate> MakePlayerGroupTemplate(const MoneyCubeMaterials& materials) {
    // Captured by value, because the build function outlives this call and with it the caller's
    // reference.
    return std::make_shared<engine::ObjectTemplate>(
        "PlayerGroup", [materials](engine::SceneObject& root) { BuildGroup(root, materials); });
}

void AddPlayerTemplates(TemplateTable& table) {
    const MoneyCubeMaterials materials = MoneyCubeMaterials::Make();
    table.Add(TemplateIds::kPlayer, MakePlayerGroupTemplate(materials), 1);
    table.Add(TemplateIds::kCarrierCube, MakeCarrierCubeTemplate(materials), 120, true, false);
    table.Add(TemplateIds::kJumpArea, MakeJumpAreaTemplate(), 4);
    AddMoneyCounterTemplates(table);
}

}  // namespace content
