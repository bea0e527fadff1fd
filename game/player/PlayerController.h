#pragma once

#include "engine/core/Component.h"

namespace engine {
class PathCreator;
}

namespace game {

// The player group: the couple, its movement and its trigger.
class PlayerController : public engine::Component {
  public:
    bool IsMainPlayer = true;
    bool IsInstanceOver = false;

    // Puts the group on the level's road (null: no road).
    void Initialize(engine::PathCreator* path);
    engine::PathCreator* Road() const { return m_road; }

  private:
    engine::PathCreator* m_road = nullptr;
};

}  // namespace game
