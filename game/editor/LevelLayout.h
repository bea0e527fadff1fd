#pragma once

#include "game/core/level/LevelData.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace game {

// What the level editor's layout becomes as a level asset.
struct LevelLayout {
    // The records in placement order, with a player group at the road's start where none was placed, and
    // `road`, or where it is gone (the platforms changed) a road along the platforms' centres, in order of z.
    static Level Assemble(int levelId, std::vector<CapturedData> records,
                          const std::optional<engine::PathPointsData>& road,
                          std::vector<glm::vec3> platforms);
    // A straight bezier segment from each platform's centre to the next, from the near edge of the first to
    // the far edge of the last; no road without platforms.
    static engine::PathPointsData RoadAlong(std::vector<glm::vec3> platforms);
    // In the game's level format; the file is replaced only once the whole asset is written.
    static bool Write(const Level& level, const std::filesystem::path& file);
};

}  // namespace game
