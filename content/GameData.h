#pragma once

#include "content/GameSettingsFile.h"
#include "content/characters/CharacterSets.h"
#include "game/economy/ShopItemData.h"

#include <filesystem>
#include <vector>

namespace content {

// The data assets the game reads at start: settings, character sets, civilians.
struct GameData {
    GameSettingsFile settings;
    std::vector<CharacterSetRecord> characterSets;
    game::ShopCivilItemData civilians;

    static GameData Load(const std::filesystem::path& dataDir);
};

}  // namespace content
