#pragma once

#include "engine/core/Result.h"

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The plane a path is drawn in; it decides which way the road's normal points.
enum class PathSpace { xyz, xy, xz };

// How a bezier path's control points follow its anchors.
enum class ControlMode { Aligned, Mirrored, Free, Automatic };

// A road as a level stores it: bezier anchors and controls in world space plus the settings
// that shape the road's surface. Segment i uses points[3i .. 3i+3]; a closed path's last
// segment ends at points[0].
struct PathPointsData {
    std::vector<glm::vec3> points;
    PathSpace space = PathSpace::xyz;
    ControlMode controlMode = ControlMode::Aligned;
    // Automatic mode places controls at this fraction of the distance to the neighbour anchor.
    float autoControlLength = 0.3f;
    // Degrees about the tangent, one per anchor, blended along each segment.
    std::vector<float> perAnchorNormalsAngle;
    float globalNormalsAngle = 0.0f;
    bool flipNormals = false;
    bool closed = false;

    bool operator==(const PathPointsData&) const = default;
};

// No level reaches this far from the origin or holds this many points. Past them float arithmetic
// no longer tells metres apart and lengths overflow, so such a road is refused.
inline constexpr float kMaxCoordinate = 100000.0f;
inline constexpr std::size_t kMaxPathPoints = 100000;

// Fails with why the record cannot form a bezier path. An empty angle list is allowed and means
// no per-anchor twist.
Result<void> CheckPathPointsData(const PathPointsData& data);
std::size_t AnchorCount(const PathPointsData& data);

// Never throws: malformed input comes back as an error text for the caller to log.
Result<PathPointsData> ReadPathPointsData(const nlohmann::json& json);
Result<PathPointsData> ParsePathPointsData(std::string_view text);
nlohmann::json WritePathPointsData(const PathPointsData& data);

std::string_view ToString(PathSpace space);
std::string_view ToString(ControlMode mode);

}  // namespace engine
