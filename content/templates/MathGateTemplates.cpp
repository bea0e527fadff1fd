/*
 * Builds the arithmetic gate from primitive parts and registers it in the template table.
 * AddMathGateTemplates passes BuildGate on as the builder. BuildGate puts the collectable and its
 * trigger on the root, hangs the frame, pane and label below it, and stores pointers to them in
 * the collectable. The picture names for gain, loss and gamble are stored side by side, so no
 * outcome is chosen while building.
 */
#include "content/templates/MathGateTemplates.h"

#include "content/TemplateTable.h"
#include "content/templates/RoadObjectParts.h"
#include "content/templates/RoadObjectPictures.h"
#include "content/templates/TemplateIds.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/collectables/MathCollectable.h"
#include "game/core/capture/MathColDataCapture.h"

namespace content {
namespace {

using engine::PrimitiveKind;

constexpr float kWidth = 2.6f;
constexpr float kHeight = 2.9f;

engine::Text& AddLabel(engine::Transform& parent) {
    // High on the panel: the characters at the moment of choosing stand in front of its lower part.
    engine::SceneObject& canvasObject = AddGroup(parent, "Label", {{0.0f, kHeight * 0.78f, -0.06f}});
    auto& rect = canvasObject.AddComponent<engine::RectTransform>();
    // 2.6 * 100 gives 260 pixels, which at 0.01 units per pixel is the pane's width again. The
    // factor here and unitsPerPixel must change together.
    rect.sizeDelta = {kWidth * 100.0f, 140.0f};
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::Canvas::RenderMode::WorldSpace;
    canvas.unitsPerPixel = 0.01f;

    engine::SceneObject& textObject =
        canvasObject.GetScene().CreateObject("Value", &canvasObject.GetTransform());
    textObject.AddComponent<engine::RectTransform>().Stretch();
    auto& text = textObject.AddComponent<engine::Text>();
    text.fontSize = 120;
    text.bold = true;
    text.color = glm::vec4(1.0f);
    return text;
}

void BuildGate(engine::SceneObject& root) {
    auto& gate = root.AddComponent<game::MathCollectable>();
    MakePlaceable(root, TemplateIds::kMathGate, true);
    root.AddComponent<game::MathColDataCapture>();
    gate.col = &AddCollectableTrigger(root, {kWidth, kHeight, 0.4f}, {0.0f, kHeight / 2, 0.0f});

    engine::SceneObject& frame = AddGroup(root.GetTransform(), "Frame");
    // This points at the whole group rather than at one renderer, so posts and bar are reached
    // together.
    gate.meshRend = &frame;
    const auto white = engine::Material::Create("GateFrame", glm::vec4(0.95f, 0.95f, 0.97f, 1.0f));
    for (const float side : {-1.0f, 1.0f}) {
        // A post's centre is 1.3 + 0.08 = 1.38 out and its radius 0.09, so it covers the pane's
        // edge by 0.01.
        AddPart(frame.GetTransform(), side < 0 ? "PostLeft" : "PostRight", PrimitiveKind::Cylinder, white,
                {{side * (kWidth / 2 + 0.08f), kHeight / 2, 0.0f}, {0.18f, kHeight / 2, 0.18f}})
            .castBlobShadow = true;
    }
    // The extra 0.34 brings the bar flush with the outer sides of the posts: 2 * (1.38 + 0.09) =
    // 2.94.
    AddPart(frame.GetTransform(), "Bar", PrimitiveKind::Cube, white,
            {{0.0f, kHeight + 0.08f, 0.0f}, {kWidth + 0.34f, 0.18f, 0.22f}});

    // A see-through pane: blue for gains, red for losses, purple for the gamble.
    auto pane = engine::Material::Create("GatePanel", glm::vec4(1.0f, 1.0f, 1.0f, 0.65f));
    pane->transparent = true;
    pane->unlit = true;
    gate.renderer = &AddPart(root.GetTransform(), "Panel", PrimitiveKind::Quad, pane,
                             {{0.0f, kHeight / 2, 0.0f}, {kWidth, kHeight, 1.0f}});
    gate.blueRectSprite = Pictures::kGatePanelGain;
    gate.redRectSprite = Pictures::kGatePanelLoss;
    gate.randomRectSprite = Pictures::kGatePanelRandom;
    gate.valText = &AddLabel(root.GetTransform());
}

}  // namespace

void AddMathGateTemplates(TemplateTable& table) {
    table.Add(TemplateIds::kMathGate, std::make_shared<engine::ObjectTemplate>("MathGate", BuildGate), 10);
}

}  // namespace content
