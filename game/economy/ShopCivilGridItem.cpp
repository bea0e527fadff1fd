/*
 * Fills one civilian's card and passes its clicks on by id. UpdateUI binds the data that the click
 * handlers read, and a finished ad writes the unlock to the preferences before the card is drawn
 * again from them.
 */
#include "game/economy/ShopCivilGridItem.h"

#include "engine/core/Scene.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/MoneyShopManager.h"

#include <string>

namespace game {

void ShopCivilGridItem::OnCreate() {
    if (mainButton)
        m_main = mainButton->onClick.Add([this] {
            // Reads the data at click time, so one subscription serves whatever civilian the card
            // was last given.
            if (manager && data) manager->ShowSelectedItem(data->itemId);
        });
    if (foot.rewardedButton) m_rewarded = foot.rewardedButton->onClick.Add([this] { OnRewardedClicked(); });
}

bool ShopCivilGridItem::ShowsUnlock() const {
    return foot.ShowsUnlock();
}

void ShopCivilGridItem::UpdateUI(const ShopCivilItemDataDetail& item) {
    data = &item;
    if (ppImage) {
        ppImage->sprite = item.ppSprite;
        ppImage->SetNativeSize();
        ppImage->Object().SetActive(true);
    }
    if (moneyText) moneyText->text = std::to_string(item.money);
    // A free civilian counts as owned without any stored record.
    const bool owned =
        item.isFree || MoneyShopManager::IsCivilOwned(GetScene().GetServices().Prefs(), item.itemId);
    foot.Show(owned ? ShopCardFoot::State::owned : ShopCardFoot::State::rewarded);
}

void ShopCivilGridItem::OnRewardedClicked() {
    if (!manager || !data) return;
    // Copied because the ad's callbacks run later and must unlock the civilian that was asked for.
    const int id = data->itemId;
    manager->ShowSelectedItem(id);
    foot.AskForUnlock(
        "rw_civil_shopitem", std::to_string(id), "money_shop_rewarded",
        [this, id] {
            engine::Preferences& prefs = GetScene().GetServices().Prefs();
            MoneyShopManager::SetCivilOpened(prefs, id);
            MoneyShopManager::SetCivilOwned(prefs, id);
            // Has to follow SetCivilOwned, since UpdateUI reads ownership back from the
            // preferences.
            if (data) UpdateUI(*data);
            manager->ShowSelectedItem(id);
        },
        [this, id] { manager->ShowSelectedItem(id); });
}

}  // namespace game
