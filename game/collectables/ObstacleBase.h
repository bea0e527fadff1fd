#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace engine {
class Collider;
}

namespace game {

// An obstacle whose colliders (its own and its children's) switch together.
class ObstacleBase : public engine::Component {
  public:
    std::vector<engine::Collider*> Colliders;

    virtual void OnPlayerHit() { SetActiveColliders(false); }
    virtual void ResetBehaviour() { SetActiveColliders(true); }
    void SetActiveColliders(bool active);

    void OnCreate() override;
    void OnEnable() override { ResetBehaviour(); }
};

}  // namespace game
