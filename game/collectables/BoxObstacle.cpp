#include "game/collectables/BoxObstacle.h"

#include "engine/core/SceneObject.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/collectables/KnockAway.h"

namespace game {

void BoxObstacle::OnCreate() {
    rb = GetComponent<engine::RigidBody>();
    rnd = Object().GetComponentInChildren<engine::MeshRenderer>(true);
}

void BoxObstacle::ResetBehaviour() {
    // The colliders keep their enabled state: a box never switches them off.
    if (rb) Settle(*rb, col);
    collected = false;
    if (rnd && rnd->material) SetMaterialAlpha(*this, *rnd->material, 1.0f);
}

void BoxObstacle::OnCollected(CharacterStat /*stat*/) {
    switch (HitResponseFor(*this)) {
        case HitResponse::knockAway:
            collected = true;
            if (rb) Launch(*rb, col);
            if (rnd && rnd->material) FadeMaterial(*this, rnd->material, 0.5f, 0.5f);
            break;
        case HitResponse::close:
            Object().SetActive(false);
            break;
        case HitResponse::stay:
            // Not collected: the next contact hits again.
            break;
    }
}

}  // namespace game
