#pragma once

#include "game/core/level/LevelData.h"
#include "tools/levelgen/LevelDescription.h"

#include <filesystem>
#include <string>
#include <vector>

namespace levelgen {

// A level asset as the generator writes it: the game's level JSON with numbers rounded to
// four decimals, so regenerating gives the same bytes on every machine.
std::string LevelAssetText(const game::Level& level);
std::string LevelAssetFileName(int levelId);

// The level of one description file, or every reason it has none.
Checked<game::Level> LevelFromDescriptionFile(const std::filesystem::path& file);

struct GenerateReport {
    std::vector<std::string> lines;   // one per level written or checked
    std::vector<std::string> errors;  // nothing is written while there are any
};

// Builds every *.level description of `descriptions` and writes level_<id>.json into
// `output`; with `checkOnly` it writes nothing and reports each asset that differs from what
// its description gives. Either way an asset without a description is an error.
GenerateReport GenerateLevels(const std::filesystem::path& descriptions, const std::filesystem::path& output,
                              bool checkOnly);

}  // namespace levelgen
