/*
 * Caches the colliders once, at creation, so later hits and resets switch that same list; children
 * added afterwards are not in it.
 */
#include "game/collectables/ObstacleBase.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace game {

void ObstacleBase::OnCreate() {
    Colliders = Object().GetComponentsInChildren<engine::Collider>(true);
}

void ObstacleBase::SetActiveColliders(bool active) {
    for (engine::Collider* c : Colliders) c->SetEnabled(active);
}

}  // namespace game
