#include "game/economy/MoneyShopManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/services/Services.h"

#include <algorithm>

namespace game {

MoneyShopManager* MoneyShopManager::instance = nullptr;

void MoneyShopManager::OnCreate() {
    instance = this;
    if (!civilItemData) {
        engine::Log::Error("MoneyShopManager has no civilian list");
        civilItemData = std::make_shared<ShopCivilItemData>();
    }
}

void MoneyShopManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

engine::Preferences& MoneyShopManager::Prefs() const {
    return GetScene().GetServices().Prefs();
}

const ShopCivilItemDataDetail* MoneyShopManager::GetCivilItemData(int id) const {
    for (const auto& item : civilItemData->items) {
        if (item->itemId == id) return item.get();
    }
    return nullptr;
}

int MoneyShopManager::GetCivilMoney(int id) const {
    const ShopCivilItemDataDetail* item = GetCivilItemData(id);
    return item ? item->money : kDefaultCivilMoney;
}

int MoneyShopManager::GetNotOpenedLastCivilId() const {
    for (const auto& item : civilItemData->items) {
        if (!item->isFree && !GetCivilOpened(Prefs(), item->itemId)) return item->itemId;
    }
    return -1;
}

int MoneyShopManager::GetCountOfItemsOpened() const {
    return static_cast<int>(
        std::count_if(civilItemData->items.begin(), civilItemData->items.end(), [this](const auto& item) {
            return !item->isFree && GetCivilOpened(Prefs(), item->itemId) &&
                   !IsCivilOwned(Prefs(), item->itemId);
        }));
}

bool MoneyShopManager::GetIfAllItemsOwned() const {
    return std::all_of(civilItemData->items.begin(), civilItemData->items.end(), [this](const auto& item) {
        return item->isFree || IsCivilOwned(Prefs(), item->itemId);
    });
}

bool MoneyShopManager::IsCivilOwned(const engine::Preferences& prefs, int id) {
    return prefs.GetInt(kOwnedPrefix + std::to_string(id), 0) == 1;
}

bool MoneyShopManager::GetCivilOpened(const engine::Preferences& prefs, int id) {
    return prefs.GetInt(kOpenedPrefix + std::to_string(id), 0) == 1;
}

void MoneyShopManager::SetCivilOwned(engine::Preferences& prefs, int id) {
    OwnedCivils::Append(prefs, id);
    prefs.SetInt(kOwnedPrefix + std::to_string(id), 1);
}

void MoneyShopManager::SetCivilOpened(engine::Preferences& prefs, int id) {
    prefs.SetInt(kOpenedPrefix + std::to_string(id), 1);
}

int MoneyShopManager::CivilOfferLevelInterval(const engine::Preferences& prefs) {
    return prefs.GetInt(kOfferIntervalKey, 0);
}

void MoneyShopManager::SetCivilOfferLevelInterval(engine::Preferences& prefs, int levels) {
    prefs.SetInt(kOfferIntervalKey, levels);
}

std::optional<OwnedCivils> MoneyShopManager::OwnedIds(const engine::Preferences& prefs) {
    if (prefs.GetString(OwnedCivils::kKey).empty()) return std::nullopt;
    return OwnedCivils::Read(prefs);
}

void MoneyShopManager::SetOwnedIds(engine::Preferences& prefs, const OwnedCivils& record) {
    OwnedCivils::Write(prefs, record);
}

}  // namespace game
