#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Button;
}

namespace game {

// The start screen: building it shows the level behind it; a tap starts the run.
class StartUI : public engine::Component {
  public:
    static StartUI* Instance;
    engine::Button* TapToStartButton = nullptr;

    void TapToStart_OnClick();
    void OnLevelStarted();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    engine::Subscription m_levelStarted, m_tap;
};

}  // namespace game
