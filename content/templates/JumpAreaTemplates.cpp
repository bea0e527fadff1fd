/*
 * Makes the template whose builder lays out a jump area: trigger, ramp, arrow and landing marker.
 * The capture component on the root is given the trigger and the landing's transform, which link
 * the take-off to its destination.
 */
#include "content/templates/JumpAreaTemplates.h"
#include "content/templates/TemplateIds.h"

#include "content/templates/RoadObjectParts.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "game/core/capture/JumpAreaDataCapture.h"
#include "game/player/PlayerTrigger.h"

namespace content {
namespace {

const glm::vec4 kRamp{0.98f, 0.55f, 0.18f, 1.0f};
const glm::vec4 kArrow{1.0f, 0.92f, 0.3f, 1.0f};
const glm::vec4 kLanding{0.97f, 0.36f, 0.6f, 1.0f};

}  // namespace

std::shared_ptr<const engine::ObjectTemplate> MakeJumpAreaTemplate() {
    return std::make_shared<engine::ObjectTemplate>("JumpArea", [](engine::SceneObject& root) {
        MakePlaceable(root, TemplateIds::kJumpArea, false);
        auto& capture = root.AddComponent<game::JumpAreaDataCapture>();
        root.SetTag(game::PlayerTrigger::kJumpAreaTag);
        auto& trigger = root.AddComponent<engine::BoxCollider>();
        trigger.SetTrigger(true);
        trigger.SetSize({6.0f, 2.0f, 1.0f});
        trigger.SetCenter({0.0f, 1.0f, 0.0f});
        capture.col = &trigger;

        engine::Transform& t = root.GetTransform();
        // Tilting by -10 degrees raises the far end: half the length, 0.8, times sin 10 is about
        // 0.14, so the middle of the slab climbs from about 0.01 to 0.29. Ramp, then arrow, must
        // be added in this order to keep their child numbers.
        AddPart(t, "Ramp", engine::PrimitiveKind::Cube, kRamp,
                {{0.0f, 0.15f, 0.0f}, {5.0f, 0.12f, 1.6f}, {-10.0f, 0.0f, 0.0f}})
            .castBlobShadow = true;
        engine::SceneObject& arrow = AddGroup(t, "Arrow", {{0.0f, 0.32f, 0.0f}});
        AddPart(arrow.GetTransform(), "Shaft", engine::PrimitiveKind::Cube, kArrow,
                {{0.0f, 0.02f, -0.15f}, {0.35f, 0.04f, 0.6f}});
        // A square turned by 45 degrees shows a corner to the front, with its tip near z = 0.64;
        // the shaft covers its rear corner.
        AddPart(arrow.GetTransform(), "Head", engine::PrimitiveKind::Cube, kArrow,
                {{0.0f, 0.02f, 0.25f}, {0.55f, 0.04f, 0.55f}, {0.0f, 45.0f, 0.0f}});

        engine::SceneObject& landing = AddGroup(t, "Landing", {{0.0f, 0.0f, 8.0f}});
        AddPart(landing.GetTransform(), "Ring", engine::PrimitiveKind::Cylinder, kLanding,
                {{0.0f, 0.01f, 0.0f}, {3.2f, 0.01f, 3.2f}});
        // Set 0.005 higher than the ring with the same thickness, so its top shows instead of
        // flickering against the ring.
        AddPart(landing.GetTransform(), "Centre", engine::PrimitiveKind::Cylinder, glm::vec4(1.0f),
                {{0.0f, 0.015f, 0.0f}, {2.4f, 0.01f, 2.4f}});
        capture.destinationObject = &landing.GetTransform();
    });
}

}  // namespace content
