#pragma once

#include "engine/core/Template.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

enum class ShopCategory : std::int32_t { money = 0, main = 1 };
enum class ShopItemType : std::int32_t { civil = 0, character = 1 };
enum class Gender : std::int32_t { male = 0, female = 1 };

// The member names, as the preference keys spell them.
std::string_view ToString(ShopCategory category);
std::string_view ToString(ShopItemType type);

struct ShopItemDataDetail {
    int itemId = 0;
};

// A character set: the looks of the couple and their pictures (sprite names).
struct ShopCharacterItemDataDetail : ShopItemDataDetail {
    bool isFree = false;
    std::shared_ptr<const engine::ObjectTemplate> thiefPrefab;
    std::shared_ptr<const engine::ObjectTemplate> beautyPrefab;
    std::string thiefPP;
    std::string thiefPPDark;
    std::string beautyPP;
    std::string beautyPPDark;
    std::string bigPP;
    std::string bigPPDark;
    std::string upgradeButtonThief;
    std::string upgradeButtonBeauty;
    std::string description;  // the set's name, as the remote order names it
};

// A civilian the couple can rob; owned ones replace ordinary civilians on the road.
struct ShopCivilItemDataDetail : ShopItemDataDetail {
    Gender gender = Gender::male;
    bool isFree = false;
    std::string civilName;
    std::string civilTitle;
    int money = 100;
    std::string ppSprite;
    std::string bigThumbnailSprite;
    std::string siloutteThumbSprite;
};

template <typename T>
struct ShopItemData {
    ShopItemType type = ShopItemType::character;
    std::vector<std::shared_ptr<const T>> items;
};

using ShopCharacterItemData = ShopItemData<ShopCharacterItemDataDetail>;
using ShopCivilItemData = ShopItemData<ShopCivilItemDataDetail>;

}  // namespace game
