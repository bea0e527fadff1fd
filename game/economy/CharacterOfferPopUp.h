#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/economy/OfferAnswers.h"

#include <vector>

namespace engine {
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace game {

struct ShopCharacterItemDataDetail;

// The character offer of a won level: the set that just reached its unlock, its two characters on a
// platform a drag turns, unlocked for a rewarded ad.
class CharacterOfferPopUp : public engine::Component {
  public:
    static CharacterOfferPopUp* instance;

    engine::Transform* platform = nullptr;
    engine::Transform* thiefPoint = nullptr;
    engine::Transform* beautyPoint = nullptr;
    engine::Text* descriptionText = nullptr;
    engine::SceneObject* basePanel = nullptr;
    // The rewarded keep and the delayed decline, with their buttons.
    OfferAnswers answers{*this};
    // Shows the platform while the game camera is hidden: a camera of its own over the platform.
    engine::SceneObject* stage = nullptr;
    const ShopCharacterItemDataDetail* data = nullptr;
    std::vector<engine::SceneObject*> lastVisuals;
    bool isOpen = false;
    // Raised when the offer closes, whichever way.
    engine::Event<> onClosed;
    float SwipeStartPosition = 0.0f;
    float CurrentSwipePosition = 0.0f;
    float mDifference = 0.0f;
    float left_right_speed = 0.1f;

    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

    void Open(const ShopCharacterItemDataDetail& set);
    void LoseButton_OnClick();
    void OnWButtonClicked();

  private:
    void SetGameCameraShown(bool shown);
    void AddVisual(const ShopCharacterItemDataDetail& set, bool thief);
};

}  // namespace game
