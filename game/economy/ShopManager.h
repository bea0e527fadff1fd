#pragma once

#include "engine/core/Component.h"
#include "game/core/GameTypes.h"
#include "game/economy/ScreenCover.h"
#include "game/economy/ShopItemData.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Preferences;
class SceneObject;
}  // namespace engine

namespace game {

class ShopCharactersUI;

// The character shop: the sets in display order, the active set, which sets are
// owned, and opening and closing the shop over the start screen.
class ShopManager : public engine::Component {
  public:
    static ShopManager* instance;
    static constexpr const char* shop = "shop";

    // Ordered by the remote names on creation; every reader sees that order.
    std::shared_ptr<ShopCharacterItemData> characterDatas;
    GameState lastState = GameState::Start;
    ShopCharactersUI* charactersUI = nullptr;
    engine::SceneObject* basePanel = nullptr;
    // The platform and the camera that looks at it, far from the road; shown with the panel.
    engine::SceneObject* stage = nullptr;
    ScreenCover cover;

    void OnCreate() override;
    void OnDestroy() override;

    void Open();
    void BackButton_OnClick();
    bool IsOpen() const;

    // The set whose id is stored as active, or null (also for any type but character).
    const ShopCharacterItemDataDetail* GetActiveItem(ShopCategory category, ShopItemType type) const;
    int GetActiveItemIndex(ShopCategory category, ShopItemType type) const;
    void SetActiveItemIndex(ShopCategory category, ShopItemType type, int itemId);
    static bool IsItemOwned(const engine::Preferences& prefs, ShopCategory category, ShopItemType type,
                            int id);
    static void SetItemOwned(engine::Preferences& prefs, ShopCategory category, ShopItemType type, int id);

    static std::string ActiveItemKey(ShopCategory category, ShopItemType type);
    static std::string OwnedItemKey(ShopCategory category, ShopItemType type, int id);

    // The first set stays first; the others follow the names from the second name on.
    // Unknown and repeated names are skipped, unnamed sets follow in asset order (each logged).
    static std::vector<std::shared_ptr<const ShopCharacterItemDataDetail>> OrderByNames(
        const std::vector<std::shared_ptr<const ShopCharacterItemDataDetail>>& items,
        const std::vector<std::string>& names);
};

}  // namespace game
