#include "game/economy/ShopCivilGridItem.h"

#include "engine/core/Scene.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdvertisementManager.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/economy/MoneyShopManager.h"
#include "game/flow/LevelManager.h"

#include <string>

namespace game {

void ShopCivilGridItem::OnCreate() {
    if (mainButton)
        m_main = mainButton->onClick.Add([this] {
            if (manager && data) manager->ShowSelectedItem(data->itemId);
        });
    if (rewardedButton) m_rewarded = rewardedButton->onClick.Add([this] { OnRewardedClicked(); });
}

bool ShopCivilGridItem::ShowsUnlock() const {
    return rewardedButton && rewardedButton->Object().ActiveSelf();
}

void ShopCivilGridItem::UpdateUI(const ShopCivilItemDataDetail& item) {
    data = &item;
    if (ppImage) {
        ppImage->sprite = item.ppSprite;
        ppImage->SetNativeSize();
        ppImage->Object().SetActive(true);
    }
    if (moneyText) moneyText->text = std::to_string(item.money);
    const bool owned =
        item.isFree || MoneyShopManager::IsCivilOwned(GetScene().GetServices().Prefs(), item.itemId);
    if (!owned && unreached) unreached->SetActive(false);
    if (rewardedButton) rewardedButton->Object().SetActive(!owned);
    if (ownedMark) ownedMark->SetActive(owned);
}

void ShopCivilGridItem::OnRewardedClicked() {
    if (!manager || !data) return;
    const int id = data->itemId;
    manager->ShowSelectedItem(id);
    if (AnalyticsManager::instance && LevelManager::Instance) {
        AnalyticsManager::instance->SendRwButton(LevelManager::Instance->GetCurrentLevelID(),
                                                 "rw_civil_shopitem", std::to_string(id));
    }
    if (!AdvertisementManager::Instance) return;
    const auto shown = [this, id] { manager->ShowSelectedItem(id); };
    AdvertisementManager::Instance->ShowRewarded(
        "money_shop_rewarded", rewardedButton->Object().GetComponent<engine::RectTransform>(),
        [this, id] {
            engine::Preferences& prefs = GetScene().GetServices().Prefs();
            MoneyShopManager::SetCivilOpened(prefs, id);
            MoneyShopManager::SetCivilOwned(prefs, id);
            if (data) UpdateUI(*data);
            manager->ShowSelectedItem(id);
        },
        shown, shown);
}

}  // namespace game
