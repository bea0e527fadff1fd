/*
 * Registers the template of the money bag and builds the bag from primitives. AddBagTemplates
 * stores BuildBag as the builder, and BuildBag puts a BagCollectable on the root, then gives it
 * the trigger and the face sticker. The other parts are only for looks.
 */
#include "content/templates/BagTemplates.h"
#include "content/characters/CharacterSets.h"

#include "content/TemplateTable.h"
#include "content/templates/RoadObjectParts.h"
#include "content/templates/TemplateIds.h"
#include "engine/core/Scene.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "game/collectables/BagCollectable.h"

namespace content {
namespace {

using engine::PrimitiveKind;

constexpr glm::vec4 kSack{0.86f, 0.74f, 0.52f, 1.0f};
constexpr glm::vec4 kRope{0.55f, 0.4f, 0.22f, 1.0f};

void BuildBag(engine::SceneObject& root) {
    auto& bag = root.AddComponent<game::BagCollectable>();
    MakePlaceable(root, TemplateIds::kBag, true);
    // The trigger is 1.1 high and centred at 0.55, so it reaches from the ground at 0 up to 1.1.
    bag.col = &AddCollectableTrigger(root, {0.9f, 1.1f, 0.9f}, {0.0f, 0.55f, 0.0f}, kReachAhead);

    engine::Transform& t = root.GetTransform();
    // Half of the 0.84 height equals the centre's 0.42, so the sack just rests on the ground.
    AddPart(t, "Sack", PrimitiveKind::Sphere, kSack, {{0.0f, 0.42f, 0.0f}, {0.9f, 0.84f, 0.8f}})
        .castBlobShadow = true;
    AddPart(t, "Neck", PrimitiveKind::Cylinder, kSack, {{0.0f, 0.9f, 0.0f}, {0.32f, 0.1f, 0.32f}});
    // Slightly wider than the neck, 0.36 against 0.32, so the rope shows around it.
    AddPart(t, "Tie", PrimitiveKind::Cylinder, kRope, {{0.0f, 0.86f, 0.0f}, {0.36f, 0.03f, 0.36f}});
    AddPart(t, "Top", PrimitiveKind::Sphere, kSack, {{0.0f, 1.02f, 0.0f}, {0.42f, 0.16f, 0.42f}});
    // Notes peeking out of the top say what is inside.
    AddPart(t, "NoteLeft", PrimitiveKind::Cube, Colors::kMoneyGreen,
            {{-0.08f, 1.1f, 0.0f}, {0.06f, 0.24f, 0.16f}, {0, 0, 20}});
    AddPart(t, "NoteRight", PrimitiveKind::Cube, Colors::kMoneyGreen,
            {{0.08f, 1.08f, 0.0f}, {0.06f, 0.22f, 0.16f}, {0, 0, -15}});
    // The sack reaches z = -0.4; at -0.42 the sticker sits just in front of it.
    bag.face = &AddFace(t, {{0.0f, 0.5f, -0.42f}, glm::vec3(0.7f)}, CharacterSetSprite(0, "upgrade_thief"));
}

}  // namespace

void AddBagTemplates(TemplateTable& table) {
    table.Add(TemplateIds::kBag, std::make_shared<engine::ObjectTemplate>("Bag", BuildBag), 10);
}

}  // namespace content
