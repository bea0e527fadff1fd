#pragma once

#include <memory>

namespace engine {
class Collider;
class Component;
class RigidBody;
struct Material;
}  // namespace engine

namespace game {

// What a hit does to a safe or a box, by the remote values "stumble_on_hit" and
// "close_object_on_hit_active".
enum class HitResponse {
    knockAway,  // tumbles off the road under physics and fades
    close,      // disappears at once
    stay,       // stays where it is
};
HitResponse HitResponseFor(const engine::Component& object);

// Knocked away, an object is done with: it still collides and takes rays, but on this layer, whose
// colliders form no trigger pairs, triggers no longer test it as it tumbles. Road objects are
// built on layer 0 and return to it when settled.
constexpr int kKnockedAwayLayer = 9;

// Knocked away, an object that falls this low is under the sea for good (its surface is 14 below
// the road): it stops there instead of falling, and being simulated, for the rest of the level.
constexpr float kSunkHeight = -30.0f;

// Throws the object off the road: a solid body under gravity with a sideways
// kick drawn from the scene's Random and a spin, until it has sunk out of sight.
void Launch(engine::RigidBody& rb, engine::Collider* col);
// Back on the road: a kinematic body with a trigger collider.
void Settle(engine::RigidBody& rb, engine::Collider* col);

// Fades `material` from opaque to `alpha`; the tween dies with `host`'s object.
void FadeMaterial(engine::Component& host, const std::shared_ptr<engine::Material>& material, float alpha,
                  float duration);
// Stops a running fade of `material` and sets its alpha at once.
void SetMaterialAlpha(engine::Component& host, engine::Material& material, float alpha);

}  // namespace game
