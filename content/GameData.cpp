#include "content/GameData.h"

#include "engine/core/Log.h"
#include "game/economy/CivilItemJson.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace content {
namespace {

game::LeaderboardNamesData LoadLeaderboardNames(const std::filesystem::path& file) {
    std::ifstream in(file);
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded()) {
        engine::Log::Error("{}: not readable JSON; the leaderboard has no rival names", file.string());
        return {};
    }
    return game::LeaderboardNamesData::Read(json, file.string());
}

}  // namespace

GameData GameData::Load(const std::filesystem::path& dataDir) {
    GameData data;
    data.settings = GameSettingsFile::Load(dataDir / "settings.json");
    data.characterSets = LoadCharacterSets(dataDir / "characters.json");
    data.civilians = game::LoadCivilItems(dataDir / "civilians.json");
    data.leaderboardNames = std::make_shared<const game::LeaderboardNamesData>(LoadLeaderboardNames(dataDir / "leaderboard_names.json"));
    return data;
}

}  // namespace content
