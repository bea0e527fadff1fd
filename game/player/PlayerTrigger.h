#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// The player group's trigger volume: the finish line, minigame stations and jump areas.
class PlayerTrigger : public engine::Component {
  public:
    static constexpr const char* kFinishLineTag = "FinishLine";
    static constexpr const char* kMinigameTag = "Minigame";
    static constexpr const char* kJumpAreaTag = "JumpArea";

    // Raised when the group crosses the finish line.
    static engine::Event<>& OnFinishLineReached();

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
