/*
 * Turns a road object into a tumbling physics body and back, and fades materials. Launch and
 * Settle are opposites over layer, kinematic flag and trigger flag, so a launched object must be
 * settled before it is used on the road again. The fades are tweens keyed by the material, which
 * lets a later call stop an earlier one.
 */
#include "game/collectables/KnockAway.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/Material.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/time/Sequence.h"
#include "engine/tween/ColorTweens.h"
#include "game/core/RemoteValues.h"

namespace game {

namespace {

engine::Sequence StopWhenSunk(engine::RigidBody& rb) {
    // Settled back on the road meanwhile, it is another launch's to watch.
    co_await engine::WaitUntil(
        [&rb] { return rb.IsKinematic() || rb.GetTransform().Position().y < kSunkHeight; });
    rb.SetKinematic(true);
}

}  // namespace

HitResponse HitResponseFor(const engine::Component& object) {
    const RemoteValues remote(object);
    // Knocking away wins when both remote values are on.
    if (remote.stumble_on_hit()) return HitResponse::knockAway;
    if (remote.close_object_on_hit_active()) return HitResponse::close;
    return HitResponse::stay;
}

void Launch(engine::RigidBody& rb, engine::Collider* col) {
    // Nothing answers a collected object's touches any more.
    rb.Object().SetLayer(kKnockedAwayLayer);
    engine::PhysicsWorld::Of(rb.GetScene()).SetLayerTriggers(kKnockedAwayLayer, false);
    // Must come before the impulses, which a kinematic body would not take up, and before
    // StopWhenSunk, whose wait would end at once on a kinematic body.
    rb.SetKinematic(false);
    if (col) col->SetTrigger(false);
    const float side = rb.GetScene().GetRandom().FloatInclusive(-2.0f, 2.0f);
    rb.AddImpulse({side, 5.0f, 5.0f});
    rb.AddTorqueImpulse(glm::vec3(0.0f, 1.0f, 0.0f) + 2.0f * glm::vec3(1.0f, 0.0f, 0.0f));
    rb.StartSequence(StopWhenSunk(rb));
}

void Settle(engine::RigidBody& rb, engine::Collider* col) {
    rb.Object().SetLayer(0);
    rb.SetKinematic(true);
    if (col) col->SetTrigger(true);
}

void FadeMaterial(engine::Component& host, const std::shared_ptr<engine::Material>& material, float alpha,
                  float duration) {
    SetMaterialAlpha(host, *material, 1.0f);
    // Both lambdas share ownership of the material, so it outlives the tween that writes to it.
    engine::TweenAlpha(
        host.GetScene().Tweens(), [material] { return material->color; },
        [material](const glm::vec4& c) { material->color = c; }, alpha, duration)
        .SetTarget(material.get(), host.Object().Token());
}

void SetMaterialAlpha(engine::Component& host, engine::Material& material, float alpha) {
    // Killed before the write, since a fade still running would overwrite the new alpha at its
    // next step.
    host.GetScene().Tweens().KillTarget(&material);
    material.color.a = alpha;
}

}  // namespace game
