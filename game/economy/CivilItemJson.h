#pragma once

#include "engine/core/Result.h"
#include "game/economy/ShopItemData.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace game {

// The civilian list on disk: {"civilians":[{"itemId":0,"gender":"female","isFree":true,
// "civilName":"...","civilTitle":"...","money":100}, ...]}. Sprite names default to
// "civil_<id>_pp", "civil_<id>_big" and "civil_<id>_silhouette". A bad record is
// logged and skipped; a file without the list fails.
engine::Result<ShopCivilItemData> ReadCivilItems(const nlohmann::json& json, const std::string& sourceName);
engine::Result<ShopCivilItemData> LoadCivilItems(const std::filesystem::path& file);

}  // namespace game
