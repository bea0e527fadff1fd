#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// The player group's trigger volume: road zones, the finish line, jump areas.
class PlayerTrigger : public engine::Component {
  public:
    // Raised when the group crosses the finish line.
    static engine::Event<>& OnFinishLineReached();
};

}  // namespace game
