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

class MoneyShopManager;

// One civilian's card in the civilian shop: its portrait and money value, the
// rewarded unlock while it is locked, a tick once it is owned.
class ShopCivilGridItem : public engine::Component {
  public:
    engine::Image* ppImage = nullptr;
    engine::Text* reachLevelText = nullptr;
    engine::Button* mainButton = nullptr;
    engine::Text* moneyText = nullptr;
    // Locked: what it takes (unused by the shop's rules today); the rewarded unlock; owned: a tick.
    ShopCardFoot foot;
    const ShopCivilItemDataDetail* data = nullptr;
    MoneyShopManager* manager = nullptr;

    void OnCreate() override;

    void UpdateUI(const ShopCivilItemDataDetail& item);
    bool ShowsUnlock() const;

  private:
    void OnRewardedClicked();

    engine::Subscription m_main, m_rewarded;
};

// The page of civilian cards.
class MoneyShopCategoryGrid : public engine::Component {
  public:
    ShopCategory category = ShopCategory::money;
    engine::RectTransform* gridRect = nullptr;
    engine::RowLayout layout;
    std::vector<ShopCivilGridItem*> items;
};

}  // namespace game
