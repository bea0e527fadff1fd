#pragma once

#include "content/GameSettingsFile.h"
#include "content/characters/CharacterSets.h"
#include "game/economy/ShopItemData.h"
#include "game/leaderboard/LeaderboardNamesData.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace content {

// The data assets the game reads at start: settings, character sets, civilians, rival names.
struct GameData {
    GameSettingsFile settings;
    std::vector<CharacterSetRecord> characterSets;
    game::ShopCivilItemData civilians;
    std::shared_ptr<const game::LeaderboardNamesData> leaderboardNames;

    static GameData Load(const std::filesystem::path& dataDir);
};

}  // namespace content
