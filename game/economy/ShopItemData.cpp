/*
 * Spells the shop enums for the preference keys; a changed word would orphan stored values.
 */
#include "game/economy/ShopItemData.h"

namespace game {

std::string_view ToString(ShopCategory category) {
    return category == ShopCategory::money ? "money" : "main";
}

std::string_view ToString(ShopItemType type) {
    return type == ShopItemType::civil ? "civil" : "character";
}

}  // namespace game
