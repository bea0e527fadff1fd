/*
 * Reports the economy as JSON for the state dump. Each key is registered with a lambda that builds
 * its value from the saved preferences and the shop and upgrade managers' global instances. A
 * missing manager does not drop a key: its place is taken by nulls, empty lists or zero, so a
 * reader finds the same fields in a scene without shops.
 */
#include "content/EconomyState.h"

#include "game/economy/MoneyShopManager.h"
#include "game/economy/ShopCharacterProggression.h"
#include "game/economy/ShopManager.h"
#include "game/economy/UpgradeManager.h"
#include "host/StateDump.h"

namespace content {
namespace {

// A default-constructed json is null, so the price is null both when there is no upgrade manager
// and when PriceAt has no price for the level.
nlohmann::json Price(int level) {
    const game::UpgradeManager* upgrades = game::UpgradeManager::instance;
    const auto price = upgrades ? upgrades->PriceAt(level) : std::nullopt;
    return price ? nlohmann::json(*price) : nlohmann::json();
}

nlohmann::json CharacterShop(const engine::Preferences& prefs) {
    using game::ShopCategory;
    using game::ShopItemType;
    const game::ShopManager* shop = game::ShopManager::instance;
    const game::ShopCharacterProggression* progression = game::ShopCharacterProggression::instance;
    nlohmann::json owned = nlohmann::json::array();
    nlohmann::json progress = nlohmann::json::object();
    if (!shop) return {{"activeSet", nullptr}, {"owned", owned}, {"progress", progress}};
    for (const auto& item : shop->characterDatas->items) {
        // Free sets count as owned without a look at the preferences.
        if (item->isFree ||
            game::ShopManager::IsItemOwned(prefs, ShopCategory::main, ShopItemType::character, item->itemId))
            owned.push_back(item->itemId);
        // Paid sets get a progress entry whether owned or not, and free ones get none. JSON object
        // keys are strings, so item 7 is stored under "7".
        if (!item->isFree && progression)
            progress[std::to_string(item->itemId)] = progression->GetCharacterProgress(item->itemId);
    }
    return {{"activeSet", shop->GetActiveItemIndex(ShopCategory::main, ShopItemType::character)},
            {"owned", owned},
            {"progress", progress}};
}

// Owned and opened are tested separately, so one civilian can be in both lists. The badge comes
// from the manager's own count and need not equal the length of the opened list.
nlohmann::json Civilians(const engine::Preferences& prefs) {
    const game::MoneyShopManager* civilShop = game::MoneyShopManager::instance;
    nlohmann::json owned = nlohmann::json::array();
    nlohmann::json opened = nlohmann::json::array();
    if (!civilShop) return {{"owned", owned}, {"opened", opened}, {"badge", 0}};
    for (const auto& item : civilShop->civilItemData->items) {
        if (item->isFree || game::MoneyShopManager::IsCivilOwned(prefs, item->itemId))
            owned.push_back(item->itemId);
        if (game::MoneyShopManager::GetCivilOpened(prefs, item->itemId)) opened.push_back(item->itemId);
    }
    return {{"owned", owned}, {"opened", opened}, {"badge", civilShop->GetCountOfItemsOpened()}};
}

}  // namespace

// The lambdas hold a reference to the preferences, which must therefore be alive whenever the dump
// calls them.
void AddEconomyStateKeys(host::StateDump& dump, const engine::Preferences& prefs) {
    dump.Add("upgrades", [&prefs] {
        using game::CharacterType;
        // Each level is read once and used for both the level and its price, so the two agree
        // within a dump.
        const int thief = game::UpgradeManager::Level(prefs, CharacterType::thief);
        const int beauty = game::UpgradeManager::Level(prefs, CharacterType::beauty);
        return nlohmann::json{{"thief", thief},
                              {"beauty", beauty},
                              {"thiefPrice", Price(thief)},
                              {"beautyPrice", Price(beauty)}};
    });
    dump.Add("shop", [&prefs] { return CharacterShop(prefs); });
    dump.Add("civilians", [&prefs] { return Civilians(prefs); });
}

}  // namespace content
