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

// Throws the object off the road: a solid body under gravity with a sideways
// kick drawn from the scene's Random and a spin.
void Launch(engine::RigidBody& rb, engine::Collider* col);
// Back on the road: a kinematic body with a trigger collider.
void Settle(engine::RigidBody& rb, engine::Collider* col);

// Fades `material` from opaque to `alpha`; the tween dies with `host`'s object.
void FadeMaterial(engine::Component& host, const std::shared_ptr<engine::Material>& material, float alpha,
                  float duration);
// Stops a running fade of `material` and sets its alpha at once.
void SetMaterialAlpha(engine::Component& host, engine::Material& material, float alpha);

}  // namespace game
