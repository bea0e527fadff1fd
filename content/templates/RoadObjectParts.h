#pragma once

#include "engine/anim/ParticleSettings.h"
#include "engine/graphics/Primitives.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace engine {
class BoxCollider;
class MeshRenderer;
class SceneObject;
class Transform;
struct Material;
}  // namespace engine

namespace content {

// Placement of a part inside its parent; Euler angles in degrees.
struct PartPlace {
    glm::vec3 position{0.0f};
    glm::vec3 scale{1.0f};
    glm::vec3 euler{0.0f};
};

// A named child drawn as a primitive. Each part gets a material of its own
// unless one is handed in, so tinting or fading one object leaves the others alone.
engine::MeshRenderer& AddPart(engine::Transform& parent, const std::string& name, engine::PrimitiveKind kind,
                              glm::vec4 color, const PartPlace& place);
engine::MeshRenderer& AddPart(engine::Transform& parent, const std::string& name, engine::PrimitiveKind kind,
                              std::shared_ptr<engine::Material> material, const PartPlace& place);
// An empty child that groups parts (a pivot to turn, a switchable accessory).
engine::SceneObject& AddGroup(engine::Transform& parent, const std::string& name,
                              const PartPlace& place = {});

// What every placeable road object carries: its template id and the captures its
// level records use (placement always; the kind for collectables).
void MakePlaceable(engine::SceneObject& root, int prefabId, bool collectable);
// How far ahead of an object a character's touch reaches: people and bags; boxes, whose volume turns
// solid when they are knocked away, so only a little there; and safes, far enough that the one the
// thief robs hops and opens before his body reaches it at the couple's usual speed (6).
constexpr float kReachAhead = 0.5f;
constexpr float kSolidReachAhead = 0.25f;
constexpr float kSafeReachAhead = 2.2f;

// The volume the characters touch, on the root and tagged "Collectable". `reachAhead` stretches it
// towards the couple coming up the road, so the object reacts before a body is inside it.
engine::BoxCollider& AddCollectableTrigger(engine::SceneObject& root, glm::vec3 size, glm::vec3 center,
                                           float reachAhead = 0.0f);
// Only the stretch `reachAhead` in front of a volume of `size` at `center`, as a trigger of its own:
// the volume itself can then turn solid at its true size.
engine::BoxCollider& AddReachAheadTrigger(engine::SceneObject& root, glm::vec3 size, glm::vec3 center,
                                          float reachAhead);

// The portrait of the active character set, a square facing the camera.
engine::SceneObject& AddFace(engine::Transform& parent, const PartPlace& place, const std::string& sprite);
// Three hearts circling over a head, for the charmed look.
engine::SceneObject& AddHearts(engine::Transform& parent, glm::vec3 position);
// A rotating ring of light around an object's foot.
engine::SceneObject& AddOutline(engine::Transform& parent, float radius, glm::vec4 color);
// A green stack of bank notes.
engine::SceneObject& AddMoneyStack(engine::Transform& parent, const std::string& name, const PartPlace& place,
                                   int notes);

// A one-off burst of white and gold sparks from a sphere of `radius`.
engine::ParticleSettings GoldBurst(int particles, float seconds, float radius);

// Colours shared by the road objects.
namespace Colors {
constexpr glm::vec4 kMoneyGreen{0.30f, 0.78f, 0.36f, 1.0f};
constexpr glm::vec4 kMoneyDark{0.16f, 0.52f, 0.22f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.80f, 0.20f, 1.0f};
constexpr glm::vec4 kHeart{1.0f, 0.30f, 0.50f, 1.0f};
constexpr glm::vec4 kSkin{0.96f, 0.78f, 0.64f, 1.0f};
constexpr glm::vec4 kGunMetal{0.12f, 0.12f, 0.14f, 1.0f};
}  // namespace Colors

}  // namespace content
