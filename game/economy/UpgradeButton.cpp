/*
 * Sells upgrades for one character, for money or for a rewarded ad. UpdateUI stores the price and
 * the maxed flag, and MainButton_OnClick decides by them, so the button has to be refreshed before
 * its clicks mean anything. Both ways of paying end in RaiseLevel, after which the manager
 * refreshes the buttons. The flags cleared by Reset limit how often an ad is offered.
 */
#include "game/economy/UpgradeButton.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AdvertisementManager.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/device/VibrationsManager.h"
#include "game/economy/MoneyUI.h"
#include "game/economy/ShopItemData.h"
#include "game/economy/UpgradeManager.h"
#include "game/flow/LevelManager.h"
#include "game/player/Character.h"

#include <string>

namespace game {

// Shared by all the buttons: the free offer given to one is gone for the others until a Reset.
bool UpgradeButton::freePlayed = false;

void UpgradeButton::OnCreate() {
    if (mainButton) m_click = mainButton->onClick.Add([this] { MainButton_OnClick(); });
}

void UpgradeButton::Reset() {
    rwWatched = false;
    anyUpgraded = false;
    freePlayed = false;
}

void UpgradeButton::MainButton_OnClick() {
    // The last level sells nothing, for money or for an ad.
    if (!manager || manager->upgradeValues.empty() || isMaxLevel) return;
    if (VibrationsManager::Instance) VibrationsManager::Instance->PlayLight();
    // Money goes first; the ad is tried only when the wallet is short. At a price of 100, a wallet
    // of exactly 100 pays and is left with 0.
    if (MoneyUI::Money(GetScene()) >= upgradeValues.money) {
        MoneyUI::AddToWallet(GetScene(), -upgradeValues.money, true);
        RaiseLevel("upgrade_button");
    } else if (!rwWatched) {
        // Marked before the ad is asked for, so another click or refresh in the meantime finds the
        // offer taken.
        rwWatched = true;
        OnWButtonClicked();
    }
    manager->UpdateButtonUis();
}

void UpgradeButton::OnWButtonClicked() {
    if (!AdvertisementManager::Instance) {
        engine::Log::Warning("No ad manager; the upgrade offer of {} is not shown", Object().Name());
        return;
    }
    AdvertisementManager::Instance->ShowRewarded(
        UpgradeManager::kRewardedButtonName, Object().GetComponent<engine::RectTransform>(),
        [this] { OnRewardedFinished(); }, [this] { OnRewardedSkippedOrFailed(); },
        [this] { OnRewardedSkippedOrFailed(); });
}

void UpgradeButton::OnRewardedFinished() {
    // Tested again because the ad ends some time after the click, and the last level may have been
    // reached by then.
    if (!manager || isMaxLevel) return;
    RaiseLevel("rw_upgrade_button");
    manager->UpdateButtonUis();
}

// Reads the stored level, so it works from the latest value and not from the one on the label.
// Callers must have checked the manager, which is used here without a test.
void UpgradeButton::RaiseLevel(const char* analyticsButton) {
    engine::Preferences& prefs = GetScene().GetServices().Prefs();
    const int level = UpgradeManager::Level(prefs, type) + 1;
    UpgradeManager::SetLevel(prefs, type, level);
    if (Character* character = manager->CharacterOf(type)) character->IncreaseUpgradedMoney(10);
    if (AnalyticsManager::instance) {
        const int levelId = LevelManager::Instance ? LevelManager::Instance->GetCurrentLevelID() : 0;
        // The first digit tells the character and the rest is the new level: the thief reaching
        // level 5 sends "15", the other character "25".
        std::string item(1, type == CharacterType::thief ? '1' : '2');
        item += std::to_string(level);
        AnalyticsManager::instance->SendUpgradeButtonTapped(levelId, analyticsButton, item);
    }
    // From now on UpdateUI may offer an ad when the money runs short.
    anyUpgraded = true;
}

// The price and the offer exclude each other. The grey cover goes with the price, so false means a
// price that can't be paid.
void UpgradeButton::ShowOffer(bool offer) {
    playMyAnim = offer;
    if (moneyPanel) moneyPanel->SetActive(!offer);
    if (noMoneyGrey) noMoneyGrey->SetActive(!offer);
    if (freeRwPanel) freeRwPanel->SetActive(offer);
}

// The cases go from strongest to weakest: maxed, affordable, ad offer, greyed price. With 80 in
// the wallet and a price of 100, the ad appears if something was upgraded since the last Reset and
// no ad was taken; otherwise the price is greyed.
void UpgradeButton::UpdateUI(const UpgradeValues& values, int level, bool maxed, bool enableFree) {
    upgradeValues = values;
    isMaxLevel = maxed;
    if (levelText) levelText->text = "LEVEL " + std::to_string(level);
    if (moneyPanelText) moneyPanelText->text = std::to_string(values.money);
    const std::string* stack = manager ? manager->StackSprite(level) : nullptr;
    if (stackMoneyImage && stack) {
        stackMoneyImage->sprite = *stack;
        stackMoneyImage->SetNativeSize();
    }
    if (maxedPanel) maxedPanel->SetActive(maxed);
    if (maxed) {
        // Cleared here because the early return skips the branches that set it.
        playMyAnim = false;
        if (moneyPanel) moneyPanel->SetActive(false);
        if (noMoneyGrey) noMoneyGrey->SetActive(true);
        if (freeRwPanel) freeRwPanel->SetActive(false);
        return;
    }
    if (MoneyUI::Money(GetScene()) >= values.money) {
        playMyAnim = true;
        if (freeRwPanel) freeRwPanel->SetActive(false);
        if (moneyPanel) moneyPanel->SetActive(true);
        if (noMoneyGrey) noMoneyGrey->SetActive(false);
        return;
    }
    if (!rwWatched && anyUpgraded) {
        ShowOffer(true);
    } else {
        ShowOffer(false);
        // With the animation flag off, the button is eased back to scale 1 from whatever size it
        // has.
        if (auto* rect = Object().GetComponent<engine::RectTransform>()) {
            engine::TweenScale(*rect, glm::vec3(1.0f), 0.65f);
        }
    }
    // Reached only when the level isn't the last and the money is short. It overrides the choice
    // above, and the first button to get here uses up the shared offer.
    if (enableFree && !freePlayed) {
        freePlayed = true;
        ShowOffer(true);
    }
}

// Any type other than the thief gets the beauty's picture.
void UpgradeButton::OnCharactersChanged(const ShopCharacterItemDataDetail& item) {
    if (!ppImage) return;
    ppImage->sprite = type == CharacterType::thief ? item.upgradeButtonThief : item.upgradeButtonBeauty;
    ppImage->SetNativeSize();
}

}  // namespace game
