/*
 * Holds the character sets in display order and keeps the active id and the owned flags in the
 * preferences. On creation the list is ordered first and the cards are built from it. Open
 * remembers the game state it interrupts, and BackButton_OnClick returns to it, so the two work as
 * a pair. The static ownership calls take the preferences as an argument and need no shop
 * instance.
 */
#include "game/economy/ShopManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/services/Services.h"
#include "game/core/RemoteValues.h"
#include "game/device/VibrationsManager.h"
#include "game/economy/ShopCharactersUI.h"
#include "game/flow/CameraManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/player/PlayerController.h"

#include <algorithm>

namespace game {

ShopManager* ShopManager::instance = nullptr;

void ShopManager::OnCreate() {
    // Set before Initialize runs, because the panel reaches the sets through this pointer and
    // would build no cards without it.
    instance = this;
    if (!characterDatas) {
        engine::Log::Error("ShopManager has no character sets");
        // An empty list lets readers loop over the sets without testing for null.
        characterDatas = std::make_shared<ShopCharacterItemData>();
        return;
    }
    // Must come before Initialize: cards are tied to sets by position, and a later reorder would
    // give cards another set's content.
    characterDatas->items =
        OrderByNames(characterDatas->items, RemoteValues(*this).GetShopCharactersOrderIndexes());
    if (charactersUI) charactersUI->Initialize();
}

bool ShopManager::IsOpen() const {
    return basePanel && basePanel->ActiveSelf();
}

void ShopManager::Open() {
    if (GameManager::State() == GameState::Start && VibrationsManager::Instance)
        VibrationsManager::Instance->PlayLight();
    // Read before the state changes to Shop, or closing would lead back to Shop itself.
    lastState = GameManager::State();
    GameManager::SetState(GameState::Shop);
    cover.Cover();
    if (stage) stage->SetActive(true);
    if (basePanel) basePanel->SetActive(true);
    if (charactersUI) charactersUI->UpdateUI();
    // The main camera rests while the stage with its own camera is shown; closing switches it on
    // again.
    if (CameraManager::Instance) CameraManager::Instance->Object().SetActive(false);
}

void ShopManager::BackButton_OnClick() {
    if (CameraManager::Instance) CameraManager::Instance->Object().SetActive(true);
    const bool changed = charactersUI && charactersUI->AnyItemChanged();
    if (basePanel) basePanel->SetActive(false);
    if (stage) stage->SetActive(false);
    cover.Uncover();
    // The effect plays only when the shop was opened from the start screen and a different set is
    // now worn.
    if (lastState == GameState::Start && changed && RemoteValues(*this).spawn_particles_active()) {
        PlayerController* player = LevelManager::Instance ? LevelManager::Instance->currentPlayer() : nullptr;
        if (player) player->PlaySpawnEffect();
    }
    GameManager::SetState(lastState);
}

void ShopManager::OnDestroy() {
    // A newer manager may have taken the pointer already, and it must keep it.
    if (instance == this) instance = nullptr;
}

// The main category and the character type give "shopmaincharacter". Saved choices hang on this
// exact text.
std::string ShopManager::ActiveItemKey(ShopCategory category, ShopItemType type) {
    return std::string(shop) + std::string(ToString(category)) + std::string(ToString(type));
}

// Set 3 gives "shopownedmaincharacter3", one key for each set, so unlocking one leaves the others
// alone.
std::string ShopManager::OwnedItemKey(ShopCategory category, ShopItemType type, int id) {
    return "shopowned" + std::string(ToString(category)) + std::string(ToString(type)) + std::to_string(id);
}

// Looks the stored id up in the list, and gives null when no set carries it, so callers have to
// check.
const ShopCharacterItemDataDetail* ShopManager::GetActiveItem(ShopCategory category,
                                                              ShopItemType type) const {
    if (type != ShopItemType::character || !characterDatas) return nullptr;
    const int id = GetActiveItemIndex(category, type);
    for (const auto& item : characterDatas->items) {
        if (item->itemId == id) return item.get();
    }
    return nullptr;
}

// With nothing stored the answer is 0, which makes the set with id 0 the one worn at first.
int ShopManager::GetActiveItemIndex(ShopCategory category, ShopItemType type) const {
    return GetScene().GetServices().Prefs().GetInt(ActiveItemKey(category, type), 0);
}

void ShopManager::SetActiveItemIndex(ShopCategory category, ShopItemType type, int itemId) {
    GetScene().GetServices().Prefs().SetInt(ActiveItemKey(category, type), itemId);
}

// Only a stored 1 counts. Free sets have no record here, so callers test isFree as well.
bool ShopManager::IsItemOwned(const engine::Preferences& prefs, ShopCategory category, ShopItemType type,
                              int id) {
    return prefs.GetInt(OwnedItemKey(category, type, id), 0) == 1;
}

void ShopManager::SetItemOwned(engine::Preferences& prefs, ShopCategory category, ShopItemType type, int id) {
    prefs.SetInt(OwnedItemKey(category, type, id), 1);
}

// For sets A, B, C, D and names A, C, C, Z the result is A, C, B, D: the second C and the unknown
// Z are skipped, then B and D follow. The first name is never read, since the first set is fixed.
// No set is dropped, whatever the names say.
std::vector<std::shared_ptr<const ShopCharacterItemDataDetail>> ShopManager::OrderByNames(
    const std::vector<std::shared_ptr<const ShopCharacterItemDataDetail>>& items,
    const std::vector<std::string>& names) {
    if (items.empty()) return {};
    std::vector<std::shared_ptr<const ShopCharacterItemDataDetail>> ordered{items.front()};
    const auto placed = [&ordered](const ShopCharacterItemDataDetail* item) {
        // Compares the objects, not their names, so two sets sharing a name both stay in the list.
        return std::any_of(ordered.begin(), ordered.end(), [item](const auto& o) { return o.get() == item; });
    };
    for (std::size_t p = 1; p < names.size(); ++p) {
        // The search starts behind the first set, so its name at a later place counts as unknown.
        // The empty check above makes this start valid.
        const auto match = std::find_if(items.begin() + 1, items.end(),
                                        [&](const auto& item) { return item->description == names[p]; });
        if (match == items.end()) {
            engine::Log::Warning("Character order names '{}', which no set has; the name is skipped",
                                 names[p]);
        } else if (placed(match->get())) {
            engine::Log::Warning("Character order names '{}' twice; the first place is kept", names[p]);
        } else {
            ordered.push_back(*match);
        }
    }
    for (const auto& item : items) {
        if (placed(item.get())) continue;
        engine::Log::Warning("Character order does not name '{}'; it goes last", item->description);
        ordered.push_back(item);
    }
    return ordered;
}

}  // namespace game
