#include "game/economy/ShopItem.h"

#include "engine/core/Scene.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdvertisementManager.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/RemoteValues.h"
#include "game/device/VibrationsManager.h"
#include "game/economy/ShopCharacterProggression.h"
#include "game/economy/ShopCharactersUI.h"
#include "game/economy/ShopManager.h"
#include "game/flow/LevelManager.h"

#include <string>

namespace game {
namespace {

void PlayLight() {
    if (VibrationsManager::Instance) VibrationsManager::Instance->PlayLight();
}

void SetPicture(engine::Image* image, const std::string& sprite) {
    if (!image) return;
    image->sprite = sprite;
    image->SetNativeSize();
}

void SetShown(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void ShopItem::OnCreate() {
    if (useButton) m_use = useButton->onClick.Add([this] { OnUseClicked(); });
    if (rewardedButton) m_rewarded = rewardedButton->onClick.Add([this] { OnRewardedClicked(); });
}

void ShopItem::OnDisable() {
    SetShown(rewardedButton ? &rewardedButton->Object() : nullptr, false);
    SetShown(useButton ? &useButton->Object() : nullptr, false);
    SetShown(selected, false);
    SetShown(locked, false);
    SetShown(lockImage ? &lockImage->Object() : nullptr, false);
}

void ShopItem::Show(State state) {
    m_state = state;
    SetShown(selected, state == State::selected);
    SetShown(useButton ? &useButton->Object() : nullptr, state == State::use);
    SetShown(rewardedButton ? &rewardedButton->Object() : nullptr, state == State::rewarded);
    SetShown(locked, state == State::locked);
    SetShown(lockImage ? &lockImage->Object() : nullptr, state == State::locked);
}

void ShopItem::UpdateUI(const ShopCharacterItemDataDetail& item) {
    data = &item;
    if (nameText) nameText->text = item.description;
    SetPicture(thiefPPImage, item.thiefPP);
    SetPicture(beautyPPImage, item.beautyPP);
    const engine::Preferences& prefs = GetScene().GetServices().Prefs();
    const ShopCharacterProggression* progression = ShopCharacterProggression::instance;
    const bool owned = item.isFree || ShopManager::IsItemOwned(prefs, ShopCategory::main,
                                                               ShopItemType::character, item.itemId);
    const bool active =
        ShopManager::instance &&
        ShopManager::instance->GetActiveItemIndex(ShopCategory::main, ShopItemType::character) == item.itemId;
    if (progressText) progressText->Object().SetActive(false);
    if (owned && active) {
        Show(State::selected);
        if (ui) ui->OnCharacterSelected(item.itemId);
    } else if (owned) {
        Show(State::use);
    } else if (progression && progression->IsCharacterReachedToLevel(item.itemId)) {
        Show(State::rewarded);
    } else {
        Show(State::locked);
        if (reachLevelText && progression)
            reachLevelText->text = std::to_string(progression->GetReachLevel(item.itemId));
        if (progressText && progression && progression->GetCurrentProggressingItemId() == item.itemId) {
            progressText->text = std::to_string(progression->GetCharacterProgress(item.itemId)) + "/" +
                                 std::to_string(progression->Interval());
            progressText->Object().SetActive(true);
        }
        SetPicture(thiefPPImage, item.thiefPPDark);
        SetPicture(beautyPPImage, item.beautyPPDark);
    }
}

void ShopItem::OnUseClicked() {
    if (!data || !ui) return;
    PlayLight();
    ui->OnCharacterSelected(data->itemId);
    ui->UpdateUI();
    if (RemoteValues(*this).spawn_particles_active()) ui->PlaySpawnParticles();
}

void ShopItem::OnRewardedClicked() {
    if (!data) return;
    PlayLight();
    if (AnalyticsManager::instance && LevelManager::Instance) {
        AnalyticsManager::instance->SendRwButton(LevelManager::Instance->GetCurrentLevelID(),
                                                 "rw_character_shopitem", std::to_string(data->itemId));
    }
    if (!AdvertisementManager::Instance) return;
    AdvertisementManager::Instance->ShowRewarded(
        "character_shop_rewarded",
        rewardedButton ? rewardedButton->Object().GetComponent<engine::RectTransform>() : nullptr,
        [this] { OnRewardedFinished(); }, [] {}, [] {});
}

void ShopItem::OnRewardedFinished() {
    if (!data || !ui) return;
    ShopManager::SetItemOwned(GetScene().GetServices().Prefs(), ShopCategory::main, ShopItemType::character,
                              data->itemId);
    ui->OnCharacterSelected(data->itemId);
    ui->UpdateUI();
    if (RemoteValues(*this).spawn_particles_active()) ui->PlaySpawnParticles();
}

}  // namespace game
