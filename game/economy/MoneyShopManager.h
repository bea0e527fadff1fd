#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "game/economy/OwnedCivils.h"
#include "game/economy/ScreenCover.h"
#include "game/economy/ShopItemData.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Preferences;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class MoneyShopCategoryGrid;

// The civilian shop: the civilians with their money values, which of them the
// player has been offered and owns, the list of cards with the chosen one's
// detail, and the badge that counts offered civilians not yet unlocked.
class MoneyShopManager : public engine::Component {
  public:
    static MoneyShopManager* instance;
    static constexpr const char* kOwnedPrefix = "Shop_Civil";
    static constexpr const char* kOpenedPrefix = "Shop_CivilOpen";
    static constexpr const char* kOfferIntervalKey = "CivilOfferLevelInterval";
    // What robbing a civilian gives when no record names it.
    static constexpr int kDefaultCivilMoney = 100;

    std::shared_ptr<const ShopCivilItemData> civilItemData;
    std::shared_ptr<const engine::ObjectTemplate> shopItemPrefab;
    std::vector<MoneyShopCategoryGrid*> grids;
    engine::Image* bigThumbnailImage = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* titleText = nullptr;
    engine::Text* moneyText = nullptr;
    engine::Text* notificationText = nullptr;
    engine::SceneObject* notification = nullptr;
    engine::SceneObject* basePanel = nullptr;
    engine::Button* backButton = nullptr;
    ScreenCover cover;

    void OnCreate() override;
    void OnDestroy() override;

    void Open();
    void BackButton_OnClick();
    // The detail view: picture (the silhouette until owned), name, title and "250.00$".
    void ShowSelectedItem(int id);
    void CheckNotification();

    // The civilian with that id, or null.
    const ShopCivilItemDataDetail* GetCivilItemData(int id) const;
    int GetCivilMoney(int id) const;
    // The first civilian in list order that is not free and not yet offered; -1 when none.
    int GetNotOpenedLastCivilId() const;
    // Civilians offered but not owned (free ones never count).
    int GetCountOfItemsOpened() const;
    bool GetIfAllItemsOwned() const;

    static bool IsCivilOwned(const engine::Preferences& prefs, int id);
    static bool GetCivilOpened(const engine::Preferences& prefs, int id);
    // Adds the id to the "OwnedIds" record unless it is there, and marks the civilian owned.
    static void SetCivilOwned(engine::Preferences& prefs, int id);
    static void SetCivilOpened(engine::Preferences& prefs, int id);
    static int CivilOfferLevelInterval(const engine::Preferences& prefs);
    static void SetCivilOfferLevelInterval(engine::Preferences& prefs, int levels);
    // None when nothing is stored; an unreadable text reads as an empty record.
    static std::optional<OwnedCivils> OwnedIds(const engine::Preferences& prefs);
    static void SetOwnedIds(engine::Preferences& prefs, const OwnedCivils& record);

  private:
    engine::Preferences& Prefs() const;
    void CreateCards();
    void RefreshCards();

    engine::Subscription m_levelCreated, m_back;
};

}  // namespace game
