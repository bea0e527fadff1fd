#pragma once

#include "game/core/level/LevelData.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game {

// Level assets on disk: one JSON object per level. Reading checks every record;
// a bad record is reported (file and record) and skipped, a bad file is
// reported and yields nothing.
std::optional<Level> ReadLevel(const nlohmann::json& json, const std::string& sourceName);
nlohmann::json WriteLevel(const Level& level);

// Every *.json level in the folder, sorted by file name.
std::vector<Level> LoadLevelsFromFolder(const std::filesystem::path& folder);
std::optional<Level> LoadLevelFile(const std::filesystem::path& file);

}  // namespace game
