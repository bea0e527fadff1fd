#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/RowLayout.h"
#include "game/economy/ShopItemData.h"

#include <vector>

namespace engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class ShopCharactersUI;

// One character set's card in the shop: locked with the wins it needs, reached
// (unlock for an ad), owned (use it) or worn (selected).
class ShopItem : public engine::Component {
  public:
    enum class State { locked, rewarded, use, selected };

    engine::Image* thiefPPImage = nullptr;
    engine::Image* beautyPPImage = nullptr;
    engine::Image* lockImage = nullptr;
    engine::Text* reachLevelText = nullptr;
    // The points of the set now collecting them, "2/4"; hidden on every other card.
    engine::Text* progressText = nullptr;
    engine::Text* nameText = nullptr;
    engine::SceneObject* locked = nullptr;
    engine::SceneObject* selected = nullptr;
    engine::Button* selectButton = nullptr;
    engine::Button* rewardedButton = nullptr;
    engine::Button* useButton = nullptr;
    const ShopCharacterItemDataDetail* data = nullptr;
    ShopCharactersUI* ui = nullptr;

    void OnCreate() override;
    void OnDisable() override;

    void UpdateUI(const ShopCharacterItemDataDetail& item);
    State CurrentState() const { return m_state; }

  private:
    void OnUseClicked();
    void OnRewardedClicked();
    void OnRewardedFinished();
    void Show(State state);

    State m_state = State::locked;
    engine::Subscription m_use, m_rewarded;
};

// One page of set cards.
class ShopCategoryGrid : public engine::Component {
  public:
    ShopCategory category = ShopCategory::main;
    engine::RectTransform* gridRect = nullptr;
    engine::RowLayout layout;
    std::vector<ShopItem*> items;
};

}  // namespace game
