#include "game/economy/CivilRewardedPopUp.h"

#include "engine/core/Scene.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdvertisementManager.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/CoroutineHelper.h"
#include "game/economy/MoneyShopManager.h"
#include "game/economy/ShopItemData.h"
#include "game/flow/LevelManager.h"

namespace game {

void CivilRewardedPopUp::OnCreate() {
    if (rewardedButton) m_rewarded = rewardedButton->onClick.Add([this] { OnWButtonClicked(); });
    if (loseButton) m_lose = loseButton->onClick.Add([this] { LoseButton_OnClick(); });
}

void CivilRewardedPopUp::OnDestroy() {
    m_rewarded.Reset();
    m_lose.Reset();
}

bool CivilRewardedPopUp::IsOpen() const {
    return basePanel && basePanel->ActiveInHierarchy();
}

void CivilRewardedPopUp::Open(const ShopCivilItemDataDetail& civil) {
    data = &civil;
    if (loseButton) loseButton->Object().SetActive(false);
    if (rewardedButton) rewardedButton->SetInteractable(true);
    if (nameText) nameText->text = civil.civilName;
    if (titleText) titleText->text = civil.civilTitle;
    const bool female = civil.gender == Gender::female;
    if (rwButtonText) rwButtonText->text = female ? "KEEP HER" : "KEEP HIM";
    if (loseText) loseText->text = female ? "LOSE HER" : "LOSE HIM";
    if (mainImage) {
        mainImage->sprite = civil.bigThumbnailSprite;
        mainImage->SetNativeSize();
    }
    if (basePanel) basePanel->SetActive(true);
    m_declineDelay.Stop();
    m_declineDelay = CoroutineHelper::Delayed(
        *this,
        [this] {
            if (loseButton) loseButton->Object().SetActive(true);
        },
        kDeclineDelay);
}

void CivilRewardedPopUp::LoseButton_OnClick() {
    m_declineDelay.Stop();
    if (basePanel) basePanel->SetActive(false);
    if (MoneyShopManager::instance) MoneyShopManager::instance->Open();
}

void CivilRewardedPopUp::OnWButtonClicked() {
    AdvertisementManager* ads = AdvertisementManager::Instance;
    if (!ads || !data || !IsOpen()) return;
    engine::Handle<CivilRewardedPopUp> self(this);
    const int id = data->itemId;
    ads->ShowRewarded(
        "civil_popup_rewarded",
        rewardedButton ? rewardedButton->Object().GetComponent<engine::RectTransform>() : nullptr,
        [self, id] {
            if (!self || !self->IsOpen()) return;
            MoneyShopManager::SetCivilOwned(self->GetScene().GetServices().Prefs(), id);
            self->LoseButton_OnClick();
        },
        [self] {
            if (self && self->IsOpen()) self->LoseButton_OnClick();
        },
        [self] {
            if (self && self->IsOpen()) self->LoseButton_OnClick();
        },
        [self](bool hasRewarded) {
            if (!self || !hasRewarded) return;
            if (self->rewardedButton) self->rewardedButton->SetInteractable(false);
            if (AnalyticsManager::instance) {
                const int level = LevelManager::Instance ? LevelManager::Instance->GetCurrentLevelID() : 0;
                AnalyticsManager::instance->SendButtonTapped(level, "rw_civilpopup");
            }
        });
}

}  // namespace game
