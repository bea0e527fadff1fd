#pragma once

#include "engine/core/Component.h"
#include "game/economy/OwnedCivils.h"
#include "game/economy/ShopItemData.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Preferences;
}

namespace game {

// The civilians: their records and money values, and which of them the player
// has been offered and owns.
class MoneyShopManager : public engine::Component {
  public:
    static MoneyShopManager* instance;
    static constexpr const char* kOwnedPrefix = "Shop_Civil";
    static constexpr const char* kOpenedPrefix = "Shop_CivilOpen";
    static constexpr const char* kOfferIntervalKey = "CivilOfferLevelInterval";
    // What robbing a civilian gives when no record names it.
    static constexpr int kDefaultCivilMoney = 100;

    std::shared_ptr<const ShopCivilItemData> civilItemData;

    void OnCreate() override;
    void OnDestroy() override;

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
    // Appends the id to the "OwnedIds" record and marks the civilian owned.
    static void SetCivilOwned(engine::Preferences& prefs, int id);
    static void SetCivilOpened(engine::Preferences& prefs, int id);
    static int CivilOfferLevelInterval(const engine::Preferences& prefs);
    static void SetCivilOfferLevelInterval(engine::Preferences& prefs, int levels);
    // None when nothing is stored; an unreadable text reads as an empty record.
    static std::optional<OwnedCivils> OwnedIds(const engine::Preferences& prefs);
    static void SetOwnedIds(engine::Preferences& prefs, const OwnedCivils& record);

  private:
    engine::Preferences& Prefs() const;
};

}  // namespace game
