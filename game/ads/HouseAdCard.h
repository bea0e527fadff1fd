#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

// The card that covers the game while an ad plays, and the banner strip. While
// the card is up the game stands still and takes no touches, as on a phone when
// the ad network's screen is in front; the ad manager restarts time when it closes.
class HouseAdCard : public engine::Component {
  public:
    engine::SceneObject* card = nullptr;
    engine::Text* title = nullptr;
    engine::Text* countdown = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Button* skipButton = nullptr;
    engine::SceneObject* banner = nullptr;

    void OnCreate() override;
    void Update() override;

  private:
    void Cover(bool covered);

    bool m_covering = false;
    bool m_inputWasEnabled = true;
    engine::Subscription m_close, m_skip;
};

}  // namespace game
