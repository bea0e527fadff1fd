/*
 * Supplies the building blocks that templates are put together from: groups, drawn parts, triggers
 * and small props such as faces, hearts, outlines and money stacks. AddGroup creates a child in
 * the parent's scene and places it, AddPart puts a renderer on such a child, and the props combine
 * the two. Placement is local, so a scaled group also scales the offsets of its parts. Props that
 * pass one material to several parts change colour as a whole.
 */
#include "content/templates/RoadObjectParts.h"

#include "engine/core/Scene.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "game/collectables/RotateSelf.h"
#include "game/core/capture/CollectableDataCapture.h"
#include "game/core/capture/DataCapturePrefabInfo.h"
#include "game/core/capture/TransformDataCapture.h"

#include <cmath>

namespace content {
namespace {

void Place(engine::Transform& t, const PartPlace& place) {
    t.SetLocalPosition(place.position);
    t.SetLocalEulerAngles(place.euler);
    t.SetLocalScale(place.scale);
}

// A heart from two lobes and a turned square point.
void AddHeart(engine::Transform& parent, const std::string& name, glm::vec3 position) {
    engine::SceneObject& heart = AddGroup(parent, name, {position, glm::vec3(0.22f)});
    const auto material = engine::Material::Create("Heart", Colors::kHeart);
    material->emission = glm::vec3(0.35f, 0.05f, 0.12f);
    AddPart(heart.GetTransform(), "LobeLeft", engine::PrimitiveKind::Sphere, material,
            {{-0.28f, 0.2f, 0.0f}});
    AddPart(heart.GetTransform(), "LobeRight", engine::PrimitiveKind::Sphere, material,
            {{0.28f, 0.2f, 0.0f}});
    // A square of 0.72 turned by 45 degrees has a half diagonal of 0.51, so its lower corner lies
    // at -0.12 - 0.51 = -0.63 and forms the tip. These are sizes before the group's scale of 0.22.
    AddPart(heart.GetTransform(), "Point", engine::PrimitiveKind::Cube, material,
            {{0.0f, -0.12f, 0.0f}, glm::vec3(0.72f, 0.72f, 0.6f), {0.0f, 0.0f, 45.0f}});
}

}  // namespace

engine::MeshRenderer& AddPart(engine::Transform& parent, const std::string& name, engine::PrimitiveKind kind,
                              glm::vec4 color, const PartPlace& place) {
    return AddPart(parent, name, kind, engine::Material::Create(name, color), place);
}

engine::MeshRenderer& AddPart(engine::Transform& parent, const std::string& name, engine::PrimitiveKind kind,
                              std::shared_ptr<engine::Material> material, const PartPlace& place) {
    engine::SceneObject& part = AddGroup(parent, name, place);
    return part.AddComponent<engine::MeshRenderer>(kind, std::move(material));
}

engine::SceneObject& AddGroup(engine::Transform& parent, const std::string& name, const PartPlace& place) {
    engine::SceneObject& group = parent.Object().GetScene().CreateObject(name, &parent);
    Place(group.GetTransform(), place);
    return group;
}

void MakePlaceable(engine::SceneObject& root, int prefabId, bool collectable) {
    root.AddComponent<game::DataCapturePrefabInfo>(prefabId);
    root.AddComponent<game::TransformDataCapture>();
    if (collectable) root.AddComponent<game::CollectableDataCapture>();
}

engine::BoxCollider& AddCollectableTrigger(engine::SceneObject& root, glm::vec3 size, glm::vec3 center,
                                           float reachAhead) {
    root.SetTag("Collectable");
    auto& trigger = root.AddComponent<engine::BoxCollider>();
    trigger.SetTrigger(true);
    // The box grows by reachAhead and its centre moves back by half of that, so the far face stays
    // put. A depth of 1 at centre 0 with a reach of 0.5 becomes a depth of 1.5 at -0.25, spanning
    // -1 to 0.5.
    trigger.SetSize(size + glm::vec3(0.0f, 0.0f, reachAhead));
    trigger.SetCenter(center - glm::vec3(0.0f, 0.0f, reachAhead / 2.0f));
    return trigger;
}

engine::BoxCollider& AddReachAheadTrigger(engine::SceneObject& root, glm::vec3 size, glm::vec3 center,
                                          float reachAhead) {
    auto& trigger = root.AddComponent<engine::BoxCollider>();
    trigger.SetTrigger(true);
    trigger.SetSize({size.x, size.y, reachAhead});
    // Half the object's depth plus half the reach, so the trigger ends exactly at the volume's
    // front face. Depth 1 at centre 0 and reach 0.25 give a centre of -0.625 and a span of -0.75
    // to -0.5. Unlike AddCollectableTrigger, this leaves the root's tag alone.
    trigger.SetCenter(center - glm::vec3(0.0f, 0.0f, (size.z + reachAhead) / 2.0f));
    return trigger;
}

engine::SceneObject& AddFace(engine::Transform& parent, const PartPlace& place, const std::string& sprite) {
    auto material = engine::Material::Create("Face");
    material->unlit = true;
    material->transparent = true;
    // The first set's portrait until the active set's arrives, so no blank sticker shows.
    material->mainTexture = sprite;
    // The rim below is a child of the face, so its scale of 1.12 is relative to the portrait and
    // shows 6 percent on each side, whatever size the caller picks.
    engine::MeshRenderer& face = AddPart(parent, "Face", engine::PrimitiveKind::Quad, material, place);
    // A white rim so the portrait reads as a sticker on any body colour.
    AddPart(face.GetTransform(), "Rim", engine::PrimitiveKind::Quad, glm::vec4(1.0f),
            {{0.0f, 0.0f, 0.01f}, glm::vec3(1.12f)});
    return face.Object();
}

engine::SceneObject& AddHearts(engine::Transform& parent, glm::vec3 position) {
    engine::SceneObject& hearts = AddGroup(parent, "LoveParticle", {position});
    AddHeart(hearts.GetTransform(), "Heart1", {0.35f, 0.0f, 0.0f});
    AddHeart(hearts.GetTransform(), "Heart2", {-0.2f, 0.15f, 0.3f});
    AddHeart(hearts.GetTransform(), "Heart3", {-0.2f, -0.1f, -0.3f});
    auto& spin = hearts.AddComponent<game::RotateSelf>();
    spin.rotX = true;
    spin.speed = 120.0f;
    return hearts;
}

engine::SceneObject& AddOutline(engine::Transform& parent, float radius, glm::vec4 color) {
    engine::SceneObject& outline = AddGroup(parent, "RotatingOutline", {{0.0f, 0.03f, 0.0f}});
    auto material = engine::Material::Create("Outline", color);
    material->unlit = true;
    // A ring of short dashes, so its turning shows.
    constexpr int kDashes = 12;
    // Each dash fills 60 percent of its twelfth of the circumference and the rest is gap: at
    // radius 1, 6.28 / 12 * 0.6 = 0.31.
    const float dash = 6.2831853f * radius / kDashes * 0.6f;
    for (int i = 0; i < kDashes; ++i) {
        const float degrees = 360.0f * static_cast<float>(i) / kDashes;
        const float angle = glm::radians(degrees);
        // Position and yaw share one angle, which keeps the dash's long x side along the circle:
        // at i = 3, 90 degrees, it sits at x = radius and runs along z.
        AddPart(outline.GetTransform(), "Dash" + std::to_string(i + 1), engine::PrimitiveKind::Cube, material,
                {{radius * std::sin(angle), 0.0f, radius * std::cos(angle)},
                 {dash, 0.04f, 0.1f},
                 {0.0f, degrees, 0.0f}});
    }
    auto& spin = outline.AddComponent<game::RotateSelf>();
    spin.rotX = true;
    spin.speed = 60.0f;
    return outline;
}

engine::SceneObject& AddMoneyStack(engine::Transform& parent, const std::string& name, const PartPlace& place,
                                   int notes) {
    engine::SceneObject& stack = AddGroup(parent, name, place);
    const auto note = engine::Material::Create("Note", Colors::kMoneyGreen);
    const auto band = engine::Material::Create("Band", Colors::kMoneyDark);
    for (int i = 0; i < notes; ++i) {
        // Notes are 0.05 thick at steps of 0.06, which leaves a gap of 0.01 between neighbours.
        const float y = 0.06f * static_cast<float>(i);
        AddPart(stack.GetTransform(), "Note" + std::to_string(i), engine::PrimitiveKind::Cube, note,
                {{0.0f, y, 0.0f}, {0.5f, 0.05f, 0.26f}, {0.0f, static_cast<float>(i % 2) * 6.0f, 0.0f}});
    }
    // Covers the stack and 0.01 more at top and bottom: 5 notes give a centre of 0.12 and a height
    // of 0.31. The band is added whatever the count, so notes should be at least 1.
    AddPart(stack.GetTransform(), "Band", engine::PrimitiveKind::Cube, band,
            {{0.0f, 0.03f * static_cast<float>(notes - 1), 0.0f},
             {0.12f, 0.06f * static_cast<float>(notes) + 0.01f, 0.27f}});
    return stack;
}

engine::ParticleSettings GoldBurst(int particles, float seconds, float radius) {
    engine::ParticleSettings s;
    // A rate of 0 and one burst at time 0 release all particles together. playOnAwake keeps its
    // default here, so a caller that depends on it has to set it.
    s.emissionRate = 0.0f;
    s.bursts = {{0.0f, particles}};
    s.duration = seconds;
    s.looping = false;
    s.startLifetime = {0.4f, 0.8f};
    s.startSpeed = {2.0f, 4.5f};
    s.startSize = {0.08f, 0.18f};
    s.startColor = {glm::vec4(1.0f), Colors::kGold};
    s.shape = engine::ParticleShape::Sphere;
    s.radius = radius;
    return s;
}

}  // namespace content
