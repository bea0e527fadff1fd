/*
 * Turns an edited layout into a level and writes it to disk. Assemble keeps a road it is given or
 * has RoadAlong derive one, then makes sure a player record exists, placed relative to that road's
 * start. Write stores the result under a temporary name and renames it into place.
 */
#include "game/editor/LevelLayout.h"

#include "engine/core/Log.h"
#include "game/core/level/LevelJson.h"
#include "game/editor/LevelEditor.h"

#include <algorithm>
#include <fstream>

namespace game {

engine::PathPointsData LevelLayout::RoadAlong(std::vector<glm::vec3> platforms) {
    engine::PathPointsData road;
    if (platforms.empty()) return road;
    std::sort(platforms.begin(), platforms.end(), [](glm::vec3 a, glm::vec3 b) { return a.z < b.z; });
    std::vector<glm::vec3> anchors;
    const glm::vec3 along{0.0f, 0.0f, LevelEditor::kPlatformHalfLength};
    anchors.push_back(platforms.front() - along);
    for (const glm::vec3& centre : platforms) {
        // Two platforms at the same place give one anchor, which avoids a segment of zero length.
        if (glm::vec3(centre) != anchors.back()) anchors.push_back(centre);
    }
    anchors.push_back(platforms.back() + along);
    for (glm::vec3& anchor : anchors) anchor.y = 0.0f;
    road.points.push_back(anchors.front());
    // Each segment adds two control points at its thirds and its end anchor, so n anchors give 3n
    // - 2 points. Platforms at z = 0 and 7 give anchors -5, 0, 7 and 12, hence 10 points.
    for (std::size_t i = 1; i < anchors.size(); ++i) {
        const glm::vec3 from = anchors[i - 1], to = anchors[i];
        road.points.push_back(from + (to - from) / 3.0f);
        road.points.push_back(from + (to - from) * (2.0f / 3.0f));
        road.points.push_back(to);
    }
    // There is one angle for each anchor, not for each point: 4 in that example.
    road.perAnchorNormalsAngle.assign(anchors.size(), 0.0f);
    return road;
}

Level LevelLayout::Assemble(int levelId, std::vector<CapturedData> records,
                            const std::optional<engine::PathPointsData>& road,
                            std::vector<glm::vec3> platforms) {
    Level level;
    level.LevelID = levelId;
    level.pathPointsData = road ? *road : RoadAlong(std::move(platforms));
    const bool hasPlayer = std::any_of(records.begin(), records.end(), [](const CapturedData& record) {
        return record.PrefabID == LevelEditor::kPlayerTemplate;
    });
    if (!hasPlayer) {
        // A level is played by a couple: it starts a little way onto the road.
        const glm::vec3 start =
            level.pathPointsData.points.empty() ? glm::vec3(0.0f) : level.pathPointsData.points[0];
        CapturedData player;
        player.PrefabID = LevelEditor::kPlayerTemplate;
        player.transformData = TransformData{true,
                                             true,
                                             false,
                                             start + glm::vec3(0.0f, 0.5f, 3.0f),
                                             glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                             glm::vec3(0.0f)};
        // The added player goes first, and the other records keep their order.
        records.insert(records.begin(), player);
    }
    level.CapturedDatas = std::move(records);
    return level;
}

bool LevelLayout::Write(const Level& level, const std::filesystem::path& file) {
    std::error_code error;
    // A failure here is not reported at once; it shows when the file cannot be opened below.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    const std::filesystem::path partial = file.string() + ".partial";
    {
        // The inner scope closes the stream, flushing its buffer, before the file is renamed.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << WriteLevel(level).dump(2) << "\n";
        if (!out) {
            engine::Log::Error("The level cannot be written to '{}'", file.string());
            std::filesystem::remove(partial, error);
            return false;
        }
    }
    std::filesystem::rename(partial, file, error);
    if (error) {
        engine::Log::Error("The level cannot be written to '{}': {}", file.string(), error.message());
        return false;
    }
    engine::Log::Info("Level {} saved to '{}' ({} objects)", level.LevelID, file.string(),
                      level.CapturedDatas.size());
    return true;
}

}  // namespace game
