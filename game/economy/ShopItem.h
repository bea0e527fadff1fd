#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/RowLayout.h"
#include "game/economy/ShopCardFoot.h"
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
    using State = ShopCardFoot::State;

    engine::Image* thiefPPImage = nullptr;
    engine::Image* beautyPPImage = nullptr;
    engine::Text* reachLevelText = nullptr;
    // The points of the set now collecting them, "2/4"; hidden on every other card.
    engine::Text* progressText = nullptr;
    engine::Text* nameText = nullptr;
    engine::Button* selectButton = nullptr;
    // Its owned part: wears the set.
    engine::Button* useButton = nullptr;
    ShopCardFoot foot;
    const ShopCharacterItemDataDetail* data = nullptr;
    ShopCharactersUI* ui = nullptr;

    void OnCreate() override;
    void OnDisable() override;

    void UpdateUI(const ShopCharacterItemDataDetail& item);
    State CurrentState() const { return foot.Shown(); }

  private:
    void OnUseClicked();
    void OnRewardedClicked();
    void OnRewardedFinished();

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
