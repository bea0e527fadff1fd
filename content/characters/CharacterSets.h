#pragma once

#include "content/characters/CharacterLook.h"
#include "engine/core/Result.h"
#include "game/economy/ShopItemData.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class BitmapLibrary;
}

namespace content {

// One character set as the data file describes it; its id is its position in the file.
struct CharacterSetRecord {
    std::string description;
    bool isFree = false;
    CharacterLook thief;
    CharacterLook beauty;
};

// {"sets":[{"description":"FREE","isFree":true,"thief":{look},"beauty":{look}}, ...]}; a look has
// "skin", "outfit", "accent", "hairColor", "hatColor" ("#rrggbb"), "hair" (none, short, long, bun,
// ponytail), "hat" (none, beanie, cap, topHat, crown, tiara), "mask", "dress" and "build".
// A bad set is logged and skipped; a bad look field keeps its default; a file without the list fails.
engine::Result<std::vector<CharacterSetRecord>> ReadCharacterSets(const nlohmann::json& json,
                                                                  const std::string& sourceName);
engine::Result<std::vector<CharacterSetRecord>> LoadCharacterSets(const std::filesystem::path& file);

// The sprite name of one of a set's pictures ("beauty_pp", "upgrade_thief", ...).
std::string CharacterSetSprite(std::size_t set, const char* what);

// The shop's set list: the two looks of each set as templates and its pictures by sprite name.
std::shared_ptr<game::ShopCharacterItemData> MakeCharacterSetData(
    const std::vector<CharacterSetRecord>& sets);

// Draws every set's portraits and pictures into the library under the sprite names
// the set list uses.
void AddCharacterSprites(const std::vector<CharacterSetRecord>& sets, engine::BitmapLibrary& bitmaps);

}  // namespace content
