/*
 * Builds three kinds of money and registers them. The pick-up and the pile are placeable
 * collectables: each gets its behaviour, a trigger the behaviour points to, and stacks of notes as
 * children. The bill is a bare mesh to which no collider or behaviour is added here.
 */
#include "content/templates/MoneyTemplates.h"

#include "content/TemplateTable.h"
#include "content/templates/RoadObjectParts.h"
#include "content/templates/TemplateIds.h"
#include "engine/core/Scene.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "game/collectables/MoneyCollectable.h"
#include "game/collectables/RotateSelf.h"
#include "game/collectables/StaticMoneyCollectable.h"

namespace content {
namespace {

using engine::PrimitiveKind;

void BuildPickUp(engine::SceneObject& root) {
    auto& pickUp = root.AddComponent<game::MoneyCollectable>();
    MakePlaceable(root, TemplateIds::kMoneyPickUp, true);
    pickUp.col = &AddCollectableTrigger(root, {0.8f, 0.8f, 0.8f}, {0.0f, 0.4f, 0.0f});
    // Off until the pick-up's grace time after enabling is over.
    pickUp.col->SetEnabled(false);
    // The spin goes on the group of notes and not on the root, so the trigger box stays still
    // while the notes turn.
    engine::SceneObject& spinner = AddMoneyStack(root.GetTransform(), "Notes", {{0.0f, 0.3f, 0.0f}}, 3);
    auto& spin = spinner.AddComponent<game::RotateSelf>();
    spin.rotX = true;
    spin.speed = 90.0f;
}

void BuildBill(engine::SceneObject& root) {
    AddPart(root.GetTransform(), "Note", PrimitiveKind::Cube, Colors::kMoneyGreen,
            {{}, {0.5f, 0.02f, 0.26f}});
}

void BuildPile(engine::SceneObject& root) {
    auto& pile = root.AddComponent<game::StaticMoneyCollectable>();
    MakePlaceable(root, TemplateIds::kMoneyPile, true);
    // A centre at half the height stands the box on the ground; it reaches up to 1.0, above the
    // top coin at 0.72.
    pile.col = &AddCollectableTrigger(root, {1.4f, 1.0f, 1.2f}, {0.0f, 0.5f, 0.0f});
    engine::Transform& t = root.GetTransform();
    // Stacks piled in a pyramid, with a few gold coins on top.
    const glm::vec3 stacks[] = {{-0.32f, 0.0f, -0.2f},
                                {0.32f, 0.0f, -0.2f},
                                {-0.32f, 0.0f, 0.22f},
                                {0.32f, 0.0f, 0.22f},
                                {0.0f, 0.3f, -0.0f}};
    for (int i = 0; i < static_cast<int>(std::size(stacks)); ++i) {
        // Each stack is turned 10 degrees further than the one before, from 0 to 40, which breaks
        // up the grid.
        AddMoneyStack(t, "Stack" + std::to_string(i + 1),
                      {stacks[i], glm::vec3(1.0f), {0.0f, 10.0f * static_cast<float>(i), 0.0f}}, 5);
    }
    for (int i = 0; i < 3; ++i) {
        // The coins climb to the right: x is -0.15, 0 and 0.15 at heights 0.68, 0.70 and 0.72.
        // Each is 0.03 thick, so with steps of 0.02 neighbours touch.
        AddPart(t, "Coin" + std::to_string(i), PrimitiveKind::Cylinder, Colors::kGold,
                {{-0.15f + 0.15f * i, 0.68f + 0.02f * i, 0.05f * i}, {0.18f, 0.015f, 0.18f}});
    }
}

}  // namespace

void AddMoneyTemplates(TemplateTable& table) {
    table.Add(TemplateIds::kMoneyPickUp, std::make_shared<engine::ObjectTemplate>("MoneyPickUp", BuildPickUp),
              40);
    table.Add(TemplateIds::kMoneyBill, std::make_shared<engine::ObjectTemplate>("MoneyBill", BuildBill), 20,
              true, false);
    table.Add(TemplateIds::kMoneyPile, std::make_shared<engine::ObjectTemplate>("MoneyPile", BuildPile), 5);
}

}  // namespace content
