#pragma once

#include "game/collectables/CollectableBase.h"

namespace engine {
class RigidBody;
}

namespace game {

// A box on the road that hurts whichever character runs into it; knocked off the
// road (or gone) after its first hit, by the remote values.
class BoxObstacle : public CollectableBase {
  public:
    BoxObstacle() { data = std::make_shared<CollectableData>(CollectableData{CollectableType::boxobstacle}); }

    engine::RigidBody* rb = nullptr;
    engine::MeshRenderer* rnd = nullptr;  // its material is its own and fadable

    void OnCollected(CharacterStat stat) override;
    void ResetBehaviour() override;
    void OnCreate() override;
    // Only the reset: boxes carry no face.
    void OnEnable() override { ResetBehaviour(); }
};

}  // namespace game
