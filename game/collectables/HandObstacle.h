#pragma once

#include "engine/core/Event.h"
#include "engine/time/Sequence.h"
#include "game/collectables/BoxObstacle.h"

namespace game {

// A hand that sweeps sideways across the road for the whole level, between its
// authored x and the road's edge lane on that side. Never used up: every contact hits.
class HandObstacle : public BoxObstacle {
  public:
    static constexpr const char* kSweepTweenId = "handof";

    engine::Transform* target = nullptr;
    glm::vec3 cachedPos{0.0f};
    engine::SequenceHandle loopRoutine;  // the running sweep, if any

    void OnCollected(CharacterStat /*stat*/) override {}
    void ResetBehaviour() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { ResetBehaviour(); }

  private:
    engine::Sequence Sweep();
    engine::Subscription m_levelCreated;
};

}  // namespace game
