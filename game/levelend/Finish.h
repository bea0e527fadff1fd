#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class PlayerController;

// What both finishes share: each new level resets them, and from a moment after they
// wake (when the level has placed the couple) they wait for the couple at the line.
class Finish : public engine::Component {
  public:
    PlayerController* player = nullptr;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    virtual void OnLevelCreated() = 0;
    virtual void OnFinishLineReached() = 0;

  private:
    engine::Subscription m_levelCreated, m_finishLine;
};

}  // namespace game
