/*
 * Creates the civilian cards once, when the shop is created, and refreshes them from the list and
 * the stored flags at each opening. Opening also hides the screen behind through the cover and
 * fills the detail view; the back button takes the panel away and restores that screen. The
 * offered and owned flags live in the preferences, and static methods read and write them, so they
 * can be used without a shop object. The badge is recounted from those flags when a level is
 * created.
 */
#include "game/economy/MoneyShopManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/device/VibrationsManager.h"
#include "game/economy/ShopCivilGridItem.h"
#include "game/flow/GameManager.h"

#include <algorithm>
#include <string>

namespace game {

MoneyShopManager* MoneyShopManager::instance = nullptr;

void MoneyShopManager::OnCreate() {
    instance = this;
    // The other methods read `civilItemData` without a null check, so an empty list has to take
    // its place before the cards are created.
    if (!civilItemData) {
        engine::Log::Error("MoneyShopManager has no civilian list");
        civilItemData = std::make_shared<ShopCivilItemData>();
    }
    CreateCards();
    if (backButton) m_back = backButton->onClick.Add([this] { BackButton_OnClick(); });
    if (GameManager::Instance)
        m_levelCreated = GameManager::Instance->OnLevelCreated.Add([this] { CheckNotification(); });
}

void MoneyShopManager::CreateCards() {
    if (!shopItemPrefab) return;
    for (MoneyShopCategoryGrid* grid : grids) {
        engine::Transform* parent = grid->gridRect ? &grid->gridRect->GetTransform() : &grid->GetTransform();
        for (const auto& item : civilItemData->items) {
            engine::SceneObject& card = shopItemPrefab->Instantiate(GetScene(), parent);
            const std::string name = "CivilItem" + std::to_string(item->itemId);
            card.SetName(name);
            auto* civil = card.GetComponent<ShopCivilGridItem>();
            if (!civil) continue;
            // Every card's unlock by a name of its own, for scripts.
            if (civil->foot.rewardedButton) civil->foot.rewardedButton->Object().SetName(name + "Unlock");
            civil->manager = this;
            civil->UpdateUI(*item);
            grid->items.push_back(civil);
        }
        grid->layout.Arrange(*parent);
    }
}

// Cards and records are paired by position, not by id. This relies on CreateCards having added the
// cards in list order, so the list must not be reordered afterwards.
void MoneyShopManager::RefreshCards() {
    for (MoneyShopCategoryGrid* grid : grids) {
        for (std::size_t k = 0; k < grid->items.size() && k < civilItemData->items.size(); ++k)
            grid->items[k]->UpdateUI(*civilItemData->items[k]);
    }
}

void MoneyShopManager::Open() {
    if (GameManager::State() == GameState::Start && VibrationsManager::Instance)
        VibrationsManager::Instance->PlayLight();
    // Opening the shop puts the badge away until CheckNotification runs again, even if offered
    // civilians are still not owned.
    if (notification) notification->SetActive(false);
    cover.Cover();
    if (basePanel) basePanel->SetActive(true);
    // The detail view starts at the civilian with id 0, which need not be the first in the list.
    // If no civilian has that id, the view keeps its former content.
    ShowSelectedItem(0);
    RefreshCards();
}

void MoneyShopManager::BackButton_OnClick() {
    if (basePanel) basePanel->SetActive(false);
    cover.Uncover();
}

void MoneyShopManager::ShowSelectedItem(int id) {
    const ShopCivilItemDataDetail* item = GetCivilItemData(id);
    if (!item) {
        engine::Log::Warning("The civilian shop has no civilian {} to show", id);
        return;
    }
    if (nameText) nameText->text = item->civilName;
    if (titleText) titleText->text = item->civilTitle;
    // The amount is a whole number and the decimals are fixed text: 250 becomes "250.00$".
    if (moneyText) moneyText->text = std::to_string(item->money) + ".00$";
    if (bigThumbnailImage) {
        // A free civilian shows its full picture without any stored flag.
        const bool owned = item->isFree || IsCivilOwned(Prefs(), id);
        bigThumbnailImage->sprite = owned ? item->bigThumbnailSprite : item->siloutteThumbSprite;
        // The size is taken again after the sprite changes, since the picture and the silhouette
        // may differ in size.
        bigThumbnailImage->SetNativeSize();
    }
}

void MoneyShopManager::CheckNotification() {
    const int count = GetCountOfItemsOpened();
    if (notificationText) notificationText->text = std::to_string(count);
    if (notification) notification->SetActive(count > 0);
}

void MoneyShopManager::OnDestroy() {
    // Clears the pointer only if it still names this shop, so that destroying an old shop does not
    // unregister a newer one.
    if (instance == this) instance = nullptr;
}

engine::Preferences& MoneyShopManager::Prefs() const {
    return GetScene().GetServices().Prefs();
}

// Returns a pointer into the shared list, which owns the record. If two records share an id, the
// first one wins.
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

// Goes by the offered flag and ignores ownership. With civilians 0 (free), 1 (offered) and 2 (not
// offered), the answer is 2.
int MoneyShopManager::GetNotOpenedLastCivilId() const {
    for (const auto& item : civilItemData->items) {
        if (!item->isFree && !GetCivilOpened(Prefs(), item->itemId)) return item->itemId;
    }
    return -1;
}

// With 0 free, 1 offered and owned, 2 offered, and 3 not offered, only 2 counts and the result is
// 1.
int MoneyShopManager::GetCountOfItemsOpened() const {
    return static_cast<int>(
        std::count_if(civilItemData->items.begin(), civilItemData->items.end(), [this](const auto& item) {
            return !item->isFree && GetCivilOpened(Prefs(), item->itemId) &&
                   !IsCivilOwned(Prefs(), item->itemId);
        }));
}

// True for an empty list as well.
bool MoneyShopManager::GetIfAllItemsOwned() const {
    return std::all_of(civilItemData->items.begin(), civilItemData->items.end(), [this](const auto& item) {
        return item->isFree || IsCivilOwned(Prefs(), item->itemId);
    });
}

bool MoneyShopManager::IsCivilOwned(const engine::Preferences& prefs, int id) {
    // Only a stored 1 means owned. For id 3 the key is "Shop_Civil3" and the offered flag's key is
    // "Shop_CivilOpen3", so the two flags never share a key.
    return prefs.GetInt(kOwnedPrefix + std::to_string(id), 0) == 1;
}

bool MoneyShopManager::GetCivilOpened(const engine::Preferences& prefs, int id) {
    return prefs.GetInt(kOpenedPrefix + std::to_string(id), 0) == 1;
}

// Ownership is stored twice: the record keeps the unlock order, and the flag answers IsCivilOwned.
// Both must be written, because neither is derived from the other when read.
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

// Tells "nothing stored yet" apart from a stored record that lists nobody.
std::optional<OwnedCivils> MoneyShopManager::OwnedIds(const engine::Preferences& prefs) {
    if (prefs.GetString(OwnedCivils::kKey).empty()) return std::nullopt;
    return OwnedCivils::Read(prefs);
}

// Replaces the record alone; the flags that IsCivilOwned reads stay as they are.
void MoneyShopManager::SetOwnedIds(engine::Preferences& prefs, const OwnedCivils& record) {
    OwnedCivils::Write(prefs, record);
}

}  // namespace game
