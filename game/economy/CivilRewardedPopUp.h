#pragma once

#include "engine/core/Component.h"
#include "game/economy/OfferAnswers.h"

namespace engine {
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
    engine::Text* nameText = nullptr;
    engine::Text* titleText = nullptr;
    engine::Text* rwButtonText = nullptr;
    engine::Text* loseText = nullptr;
    engine::Image* mainImage = nullptr;
    engine::SceneObject* basePanel = nullptr;
    // The rewarded keep and the delayed decline, with their buttons.
    OfferAnswers answers{*this};
    const ShopCivilItemDataDetail* data = nullptr;

    void OnCreate() override;
    void OnDestroy() override;

    void Open(const ShopCivilItemDataDetail& civil);
    void LoseButton_OnClick();
    void OnWButtonClicked();
    bool IsOpen() const;
};

}  // namespace game
