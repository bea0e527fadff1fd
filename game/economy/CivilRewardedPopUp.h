#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/time/Sequence.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

struct ShopCivilItemDataDetail;

// The civilian offer of a won level: keep the civilian for a rewarded ad, or lose it; either way the
// player lands in the civilian shop.
class CivilRewardedPopUp : public engine::Component {
  public:
    static constexpr float kDeclineDelay = 2.5f;

    engine::Text* nameText = nullptr;
    engine::Text* titleText = nullptr;
    engine::Text* rwButtonText = nullptr;
    engine::Text* loseText = nullptr;
    engine::Image* mainImage = nullptr;
    engine::Button* rewardedButton = nullptr;
    engine::Button* loseButton = nullptr;
    engine::SceneObject* basePanel = nullptr;
    const ShopCivilItemDataDetail* data = nullptr;

    void OnCreate() override;
    void OnDestroy() override;

    void Open(const ShopCivilItemDataDetail& civil);
    void LoseButton_OnClick();
    void OnWButtonClicked();
    bool IsOpen() const;

  private:
    engine::SequenceHandle m_declineDelay;
    engine::Subscription m_rewarded, m_lose;
};

}  // namespace game
