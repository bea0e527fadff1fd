#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/core/GameTypes.h"

namespace game {

// The end screen state. It listens for the level result from the start, before
// it is ever shown.
class EndUI : public engine::Component {
  public:
    static bool isBusted;
    GameResult result = GameResult::Win;

    // Subscribes to the level result.
    void Initialize();
    void OnEnable() override;
    void OnDestroy() override;

  private:
    engine::Subscription m_levelEnded;
};

}  // namespace game
