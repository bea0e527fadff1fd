#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class MeshRenderer;
}

namespace game {

// A piece of road. It listens to the level-created event while enabled; the
// ladder finish finds every platform to hide the far ones.
class PlatformBase : public engine::Component {
  public:
    engine::MeshRenderer* Visual = nullptr;

    virtual void OnLevelCreated() {}

    void OnEnable() override;
    void OnDisable() override { m_levelCreated.Reset(); }

  private:
    engine::Subscription m_levelCreated;
};

}  // namespace game
