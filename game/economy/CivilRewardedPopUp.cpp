/*
 * Offers one civilian to keep for a rewarded ad. Open fills the texts and picture and shows the
 * panel; `answers` then leads to one of the two button handlers. Declining hides the panel and
 * goes on to the money shop, while accepting asks for the ad and stores ownership from its
 * callback.
 */
#include "game/economy/CivilRewardedPopUp.h"

#include "engine/core/Scene.h"
#include "engine/services/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/economy/MoneyShopManager.h"
#include "game/economy/ShopItemData.h"
#include "game/flow/LevelManager.h"

namespace game {

void CivilRewardedPopUp::OnCreate() {
    answers.Connect({"civil_popup_rewarded", [this] { return IsOpen(); }, [this] { OnWButtonClicked(); },
                     [this] { LoseButton_OnClick(); }});
}

void CivilRewardedPopUp::OnDestroy() {
    answers.Disconnect();
}

bool CivilRewardedPopUp::IsOpen() const {
    // The panel itself is the state, so hiding one of its parents also counts as closed, and
    // without a panel the offer never counts as open.
    return basePanel && basePanel->ActiveInHierarchy();
}

void CivilRewardedPopUp::Open(const ShopCivilItemDataDetail& civil) {
    // Only the address is kept, so the civilian must outlive the offer.
    data = &civil;
    answers.Opened();
    if (nameText) nameText->text = civil.civilName;
    if (titleText) titleText->text = civil.civilTitle;
    const bool female = civil.gender == Gender::female;
    if (rwButtonText) rwButtonText->text = female ? "KEEP HER" : "KEEP HIM";
    if (loseText) loseText->text = female ? "LOSE HER" : "LOSE HIM";
    if (mainImage) {
        mainImage->sprite = civil.bigThumbnailSprite;
        // Has to follow the sprite change, since the size is taken from the sprite.
        mainImage->SetNativeSize();
    }
    if (basePanel) basePanel->SetActive(true);
}

void CivilRewardedPopUp::LoseButton_OnClick() {
    answers.Closed();
    if (basePanel) basePanel->SetActive(false);
    if (MoneyShopManager::instance) MoneyShopManager::instance->Open();
}

void CivilRewardedPopUp::OnWButtonClicked() {
    if (!data) return;
    // Copied so that the ownership callback stores the civilian that was on offer at the click,
    // even if `data` changes before it runs.
    const int id = data->itemId;
    answers.AskForAd([this, id] { MoneyShopManager::SetCivilOwned(GetScene().GetServices().Prefs(), id); },
                     [] {
                         if (!AnalyticsManager::instance) return;
                         const int level =
                             LevelManager::Instance ? LevelManager::Instance->GetCurrentLevelID() : 0;
                         AnalyticsManager::instance->SendButtonTapped(level, "rw_civilpopup");
                     });
}

}  // namespace game
