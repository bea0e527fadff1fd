/*
 * Builds a prize box: a cube with a lid, two hinged doors with keyholes, particle effects and a
 * caption. BuildPrizeBox creates the parts and stores pointers to them in the LevelEndBox
 * component it returns. The look picks only the colours, while the shape follows from kSize. The
 * box starts inactive; its fireworks and caption hang on the platform instead, so switching the
 * box does not switch them.
 */
#include "content/templates/PrizeBoxTemplates.h"

#include "content/templates/RoadObjectParts.h"
#include "content/templates/WorldLabel.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/levelend/LevelEndBox.h"

namespace content {
namespace {

using engine::PrimitiveKind;

constexpr float kSize = 2.4f;

engine::ParticleEffect& Effect(engine::Transform& parent, const char* name, glm::vec3 position,
                               engine::ParticleSettings settings) {
    engine::SceneObject& o = AddGroup(parent, name, {position, glm::vec3(1.0f), {-90.0f, 0.0f, 0.0f}});
    return o.AddComponent<engine::ParticleEffect>(std::move(settings));
}

engine::ParticleSettings Glitter(glm::vec4 color) {
    engine::ParticleSettings s;
    s.emissionRate = 12.0f;
    s.startLifetime = {0.6f, 1.2f};
    s.startSpeed = {0.3f, 0.8f};
    s.startSize = {0.06f, 0.14f};
    s.startColor = {glm::vec4(1.0f), color};
    s.shape = engine::ParticleShape::Sphere;
    // 2.4 * 0.7 = 1.68, more than the half side of 1.2, so sparks also appear outside the faces
    // and are not all hidden in the body.
    s.radius = kSize * 0.7f;
    return s;
}

engine::ParticleSettings Firework(glm::vec4 color) {
    engine::ParticleSettings s;
    // With no steady rate, no loop and no start of its own, the effect waits to be played and then
    // gives a single burst of 80 sparks.
    s.emissionRate = 0.0f;
    s.bursts = {{0.0f, 80}};
    s.duration = 1.2f;
    s.looping = false;
    s.playOnAwake = false;
    s.startLifetime = {0.6f, 1.1f};
    s.startSpeed = {4.0f, 8.0f};
    s.startSize = {0.1f, 0.22f};
    s.startColor = {color, glm::vec4(1.0f)};
    s.gravityModifier = 0.4f;
    s.shape = engine::ParticleShape::Sphere;
    s.radius = 0.3f;
    return s;
}

engine::ParticleSettings Swirl() {
    // Lifetime, size, colours and radius stay as in Glitter, so a change there shows here too.
    engine::ParticleSettings s = Glitter(Colors::kGold);
    s.emissionRate = 60.0f;
    s.playOnAwake = false;
    s.startSpeed = {1.5f, 3.0f};
    return s;
}

engine::Transform& AddDoor(engine::Transform& box, const char* name, float side, glm::vec4 color) {
    // Hinged at its outer edge, so it swings open outwards.
    engine::SceneObject& hinge = AddGroup(box, name, {{side * kSize / 2, kSize / 2, -kSize / 2 - 0.06f}});
    // For side -1 the hinge is at x -1.2 and the panel's centre 0.6 further in, 1.18 wide, so it
    // covers -1.19 to -0.01 and leaves a narrow gap to the other door. In z the panel clears the
    // body's front face by 0.01.
    AddPart(hinge.GetTransform(), "Panel", PrimitiveKind::Cube, color,
            {{-side * kSize / 4, 0.0f, 0.0f}, {kSize / 2 - 0.02f, kSize - 0.1f, 0.1f}});
    return hinge.GetTransform();
}

}  // namespace

game::LevelEndBox& BuildPrizeBox(engine::Transform& platform, const std::string& name, PrizeBoxLook look) {
    const bool chest = look == PrizeBoxLook::Chest;
    const glm::vec4 body =
        chest ? glm::vec4(0.55f, 0.32f, 0.16f, 1.0f) : glm::vec4(0.95f, 0.42f, 0.62f, 1.0f);
    const glm::vec4 trim = chest ? Colors::kGold : glm::vec4(1.0f, 0.95f, 0.6f, 1.0f);
    engine::SceneObject& o = AddGroup(platform, name, {{0.0f, 0.25f, 3.0f}});
    o.SetActive(false);  // the ladder wakes the one in use
    auto& box = o.AddComponent<game::LevelEndBox>();
    engine::Transform& t = o.GetTransform();
    AddPart(t, "Body", PrimitiveKind::Cube, body, {{0.0f, kSize / 2, 0.0f}, glm::vec3(kSize)});
    AddPart(t, "Lid", PrimitiveKind::Cube, trim,
            {{0.0f, kSize + 0.1f, 0.0f}, {kSize + 0.15f, 0.2f, kSize + 0.15f}});
    box.leftDoor = &AddDoor(t, "LeftDoor", -1.0f, body * 1.15f);
    box.rightDoor = &AddDoor(t, "RightDoor", 1.0f, body * 1.15f);
    for (const float side : {-1.0f, 1.0f}) {
        engine::Transform& door = side < 0 ? *box.leftDoor : *box.rightDoor;
        // A child of the hinge, so the key point swings with its door. The x offset is the panel's
        // own centre, and the z offset brings the plate out in front of the panel.
        engine::SceneObject& hole =
            AddGroup(door, side < 0 ? "LeftKeyHole" : "RightKeyHole", {{-side * kSize / 4, 0.0f, -0.1f}});
        AddPart(hole.GetTransform(), "Plate", PrimitiveKind::Cylinder, trim,
                {{}, {0.5f, 0.04f, 0.5f}, {90.0f, 0.0f, 0.0f}});
        (side < 0 ? box.leftKeyPoint : box.rightKeyPoint) = &hole.GetTransform();
    }
    box.staticEffects.push_back(&Effect(t, "Glitter", {0.0f, kSize / 2, 0.0f}, Glitter(trim)));
    box.rotatingEffect = &Effect(t, "Swirl", {0.0f, kSize / 2, 0.0f}, Swirl());
    for (const float side : {-1.0f, 1.0f}) {
        box.fireworks.push_back(&Effect(platform, side < 0 ? "FireworkLeft" : "FireworkRight",
                                        {side * 3.5f, 4.0f, 3.0f},
                                        Firework(side < 0 ? Colors::kHeart : Colors::kGold)));
    }
    engine::Text& caption = AddWorldLabel(platform, name + "Caption", {0.0f, 7.5f, 3.0f}, {900.0f, 150.0f},
                                          "NEW ITEM UNLOCKED!", 80, Colors::kGold);
    box.newItemUnlockedText = caption.GetTransform().Parent();
    // Scale 0 keeps the caption out of sight until something scales it up. The text's parent is
    // scaled, and the text goes with it.
    box.newItemUnlockedText->SetLocalScale(glm::vec3(0.0f));
    return box;
}

}  // namespace content
