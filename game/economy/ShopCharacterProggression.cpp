/*
 * Counts progress points for shop characters, stored per character in the preferences, and tells
 * which character the player is working towards. A character is reached once its points equal the
 * interval from the remote values. Reaching is separate from owning, which is asked of the shop
 * manager. Free characters count as done in both respects.
 */
#include "game/economy/ShopCharacterProggression.h"

#include "engine/core/Scene.h"
#include "engine/services/Services.h"
#include "game/core/RemoteValues.h"
#include "game/economy/ShopManager.h"

#include <algorithm>

namespace game {

ShopCharacterProggression* ShopCharacterProggression::instance = nullptr;

namespace {

std::string ProgressKey(int id) {
    return ShopCharacterProggression::kProgressPrefix + std::to_string(id);
}

bool Owned(const engine::Preferences& prefs, int id) {
    return ShopManager::IsItemOwned(prefs, ShopCategory::main, ShopItemType::character, id);
}

}  // namespace

void ShopCharacterProggression::OnCreate() {
    instance = this;
    // The methods below go through the list without a null check, so an empty one replaces a
    // missing one.
    if (!characterDatas) characterDatas = std::make_shared<ShopCharacterItemData>();
}

void ShopCharacterProggression::OnDestroy() {
    if (instance == this) instance = nullptr;
}

engine::Preferences& ShopCharacterProggression::Prefs() const {
    return GetScene().GetServices().Prefs();
}

int ShopCharacterProggression::Interval() const {
    return RemoteValues(*this).shop_character_reach_level_interval();
}

// Each paid character up to and including this one adds one interval. With an interval of 5 and
// the order free, paid, paid, the second paid character gives 10. An id that is not in the list
// gets the total for all paid characters.
int ShopCharacterProggression::GetReachLevel(int id) const {
    int paid = 0;
    for (const auto& item : characterDatas->items) {
        if (!item->isFree) ++paid;
        if (item->itemId == id) break;
    }
    return Interval() * paid;
}

// List order decides: the first paid character neither owned nor reached is the current one, and
// -1 means none is left.
int ShopCharacterProggression::GetCurrentProggressingItemId() const {
    for (const auto& item : characterDatas->items) {
        if (!item->isFree && !Owned(Prefs(), item->itemId) && !IsCharacterReachedToLevel(item->itemId))
            return item->itemId;
    }
    return -1;
}

bool ShopCharacterProggression::AllCharactersReachedToLevel() const {
    return std::all_of(characterDatas->items.begin(), characterDatas->items.end(), [this](const auto& item) {
        return item->isFree || IsCharacterReachedToLevel(item->itemId);
    });
}

bool ShopCharacterProggression::AllCharactersOwned() const {
    return std::all_of(characterDatas->items.begin(), characterDatas->items.end(),
                       [this](const auto& item) { return item->isFree || Owned(Prefs(), item->itemId); });
}

// Uses the interval of the moment, so a changed remote value can alter the answer for points
// already stored.
bool ShopCharacterProggression::IsCharacterReachedToLevel(int id) const {
    return GetCharacterProgress(id) >= Interval();
}

int ShopCharacterProggression::GetCharacterProgress(int id) const {
    return Prefs().GetInt(ProgressKey(id), 0);
}

// Adds a single point and stops at the interval: with an interval of 3, the points go 0, 1, 2, 3
// and stay there. Points already above a lowered interval are not cut back.
void ShopCharacterProggression::SetCharacterProgress(int id) {
    const int points = GetCharacterProgress(id);
    if (points < Interval()) Prefs().SetInt(ProgressKey(id), points + 1);
}

}  // namespace game
