/*
 * Builds the finish: a trigger line across the road with a chequered band and an arch, followed by
 * the level-end layouts under the same root. AddFinishLineTemplates registers it together with the
 * pieces the layouts use, so one call covers the whole finish.
 */
#include "content/templates/FinishLineTemplates.h"

#include "content/TemplateTable.h"
#include "content/templates/LevelEndLayouts.h"
#include "content/templates/LevelEndPieces.h"
#include "content/templates/RoadObjectParts.h"
#include "content/templates/TemplateIds.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"

namespace content {
namespace {

using engine::PrimitiveKind;

constexpr float kWidth = 6.0f;
constexpr int kSquares = 12;

}  // namespace

void BuildFinishLine(engine::SceneObject& root) {
    MakePlaceable(root, TemplateIds::kFinishLine, false);
    // First child: the line itself, with the trigger.
    engine::SceneObject& line = AddGroup(root.GetTransform(), "Line");
    line.SetTag("FinishLine");
    auto& trigger = line.AddComponent<engine::BoxCollider>();
    trigger.SetTrigger(true);
    trigger.SetSize({kWidth, 3.0f, 0.5f});
    // Half the height, so the trigger stands on the road and reaches up to 3.
    trigger.SetCenter({0.0f, 1.5f, 0.0f});

    // A chequered band on the road under an arch with a banner.
    const auto black = engine::Material::Create("FinishBlack", glm::vec4(0.08f, 0.08f, 0.1f, 1.0f));
    const auto white = engine::Material::Create("FinishWhite", glm::vec4(0.97f, 0.97f, 0.97f, 1.0f));
    // 6 / 12 gives squares of 0.5, so the two rows make a band 1 unit deep, centred on the line.
    const float square = kWidth / kSquares;
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < kSquares; ++i) {
            // The added half puts x at the middle of a square: i = 0 gives -2.75 and i = 11 gives
            // 2.75, which fills the width from -3 to 3.
            const float x = -kWidth / 2 + square * (static_cast<float>(i) + 0.5f);
            const float z = (static_cast<float>(row) - 0.5f) * square;
            AddPart(line.GetTransform(), "Square" + std::to_string(row * kSquares + i), PrimitiveKind::Cube,
                    (i + row) % 2 == 0 ? black : white, {{x, 0.01f, z}, {square, 0.02f, square}});
        }
    }
    for (const float side : {-1.0f, 1.0f}) {
        AddPart(line.GetTransform(), side < 0 ? "PoleLeft" : "PoleRight", PrimitiveKind::Cylinder, white,
                {{side * (kWidth / 2 + 0.2f), 1.75f, 0.0f}, {0.2f, 1.75f, 0.2f}});
    }
    // 6.6 wide, so it ends at 3.3 on each side, level with the outer edge of the poles at 3.2.
    AddPart(line.GetTransform(), "Banner", PrimitiveKind::Cube, glm::vec4(0.95f, 0.25f, 0.3f, 1.0f),
            {{0.0f, 3.3f, 0.0f}, {kWidth + 0.6f, 0.5f, 0.1f}});
    // Must come after the line is added, because it puts more children under the root and the line
    // has to stay the first.
    BuildLevelEnds(root);
}

void AddFinishLineTemplates(TemplateTable& table) {
    table.Add(TemplateIds::kFinishLine,
              std::make_shared<engine::ObjectTemplate>("FinishLine", BuildFinishLine), 1);
    AddLevelEndPieceTemplates(table);
}

}  // namespace content
