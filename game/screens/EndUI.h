#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/core/GameTypes.h"

namespace engine {
class Button;
}

namespace game {

// The end screen state. It listens for the level result from the start, before
// it is ever shown.
class EndUI : public engine::Component {
  public:
    static bool isBusted;
    static EndUI* Instance;
    GameResult result = GameResult::Win;
    // Shown over the game while the prize box waits to be opened.
    engine::Button* openBoxButton = nullptr;

    // Subscribes to the level result.
    void Initialize();
    void OnEnable() override;
    // What opening the screen does; the award pop-up's continue does it again.
    void InitializeOnEnable();
    void OnDestroy() override;

  private:
    engine::Subscription m_levelEnded;
};

}  // namespace game
