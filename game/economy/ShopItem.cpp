/*
 * Draws one set's card and handles its use and unlock buttons. UpdateUI derives the card's state
 * afresh from the stored ownership, the active id and the level progress. The click handlers
 * therefore change the stored values first and then ask the panel to refresh, which also updates
 * the card that was worn before.
 */
#include "game/economy/ShopItem.h"

#include "engine/core/Scene.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/RemoteValues.h"
#include "game/device/VibrationsManager.h"
#include "game/economy/ShopCharacterProggression.h"
#include "game/economy/ShopCharactersUI.h"
#include "game/economy/ShopManager.h"

#include <string>

namespace game {
namespace {

void PlayLight() {
    if (VibrationsManager::Instance) VibrationsManager::Instance->PlayLight();
}

// The sprite goes in before the resize, which takes its size from it.
void SetPicture(engine::Image* image, const std::string& sprite) {
    if (!image) return;
    image->sprite = sprite;
    image->SetNativeSize();
}

}  // namespace

void ShopItem::OnCreate() {
    if (useButton) m_use = useButton->onClick.Add([this] { OnUseClicked(); });
    if (foot.rewardedButton) m_rewarded = foot.rewardedButton->onClick.Add([this] { OnRewardedClicked(); });
}

void ShopItem::OnDisable() {
    foot.Hide();
}

// The first match wins: worn, owned, reached, locked. Ownership is tested before progress, so an
// owned set is never offered for an ad. The lit pictures are set up front and only the locked
// branch swaps in the dark ones.
void ShopItem::UpdateUI(const ShopCharacterItemDataDetail& item) {
    data = &item;
    if (nameText) nameText->text = item.description;
    SetPicture(thiefPPImage, item.thiefPP);
    SetPicture(beautyPPImage, item.beautyPP);
    const engine::Preferences& prefs = GetScene().GetServices().Prefs();
    const ShopCharacterProggression* progression = ShopCharacterProggression::instance;
    const bool owned = item.isFree || ShopManager::IsItemOwned(prefs, ShopCategory::main,
                                                               ShopItemType::character, item.itemId);
    // The active id falls back to 0 when nothing is stored, so being active isn't enough: the
    // selected state also needs ownership.
    const bool active =
        ShopManager::instance &&
        ShopManager::instance->GetActiveItemIndex(ShopCategory::main, ShopItemType::character) == item.itemId;
    // Hidden first, so a card that stops being the one in progress loses its count.
    if (progressText) progressText->Object().SetActive(false);
    if (owned && active) {
        foot.Show(State::selected);
        // Dresses the player and tells the listeners again on each refresh of the worn card, not
        // just after a click.
        if (ui) ui->OnCharacterSelected(item.itemId);
    } else if (owned) {
        foot.Show(State::owned);
    } else if (progression && progression->IsCharacterReachedToLevel(item.itemId)) {
        foot.Show(State::rewarded);
    } else {
        foot.Show(State::locked);
        if (reachLevelText && progression)
            reachLevelText->text = std::to_string(progression->GetReachLevel(item.itemId));
        // Only the set now collecting points shows them: 2 points at an interval of 4 read "2/4".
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
    // The choice must be stored before the refresh, because the cards compare their ids with the
    // stored one.
    ui->OnCharacterSelected(data->itemId);
    ui->UpdateUI();
    if (RemoteValues(*this).spawn_particles_active()) ui->PlaySpawnParticles();
}

void ShopItem::OnRewardedClicked() {
    if (!data) return;
    PlayLight();
    // Nothing is granted here; ownership is written in OnRewardedFinished, once the ad has been
    // watched.
    foot.AskForUnlock("rw_character_shopitem", std::to_string(data->itemId), "character_shop_rewarded",
                      [this] { OnRewardedFinished(); });
}

// Ownership goes first, or the refresh would still draw the unlock button. The new set is also put
// on at once, without a separate use click.
void ShopItem::OnRewardedFinished() {
    if (!data || !ui) return;
    ShopManager::SetItemOwned(GetScene().GetServices().Prefs(), ShopCategory::main, ShopItemType::character,
                              data->itemId);
    ui->OnCharacterSelected(data->itemId);
    ui->UpdateUI();
    if (RemoteValues(*this).spawn_particles_active()) ui->PlaySpawnParticles();
}

}  // namespace game
