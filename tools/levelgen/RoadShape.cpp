/*
 * Walks the road pieces with a running position and heading, and appends cubic bezier points.
 * After the first anchor each segment adds two controls and its end anchor, which is also the
 * start of the next segment.
 */
#include "tools/levelgen/RoadShape.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace levelgen {
namespace {

// Heading in radians from +z towards +x (to the right of travel).
glm::vec3 Forward(float heading) {
    return {std::sin(heading), 0.0f, std::cos(heading)};
}
// Forward turned a quarter to the right: +x at heading 0, -z at 90 degrees.
glm::vec3 Right(float heading) {
    return {std::cos(heading), 0.0f, -std::sin(heading)};
}

}  // namespace

engine::PathPointsData BuildRoadPoints(std::span<const RoadPiece> pieces) {
    engine::PathPointsData data;
    data.space = engine::PathSpace::xyz;
    data.controlMode = engine::ControlMode::Aligned;
    glm::vec3 position{0.0f};
    float heading = 0.0f;
    data.points.push_back(position);
    for (const RoadPiece& piece : pieces) {
        const float turn = glm::radians(piece.turnDegrees);
        // Straights are handled apart because the radius below divides by the turn. Controls at
        // the thirds space the curve evenly: 9 units put them at 3 and 6.
        if (turn == 0.0f) {
            const glm::vec3 end = position + Forward(heading) * piece.length;
            data.points.push_back(position + (end - position) / 3.0f);
            data.points.push_back(position + (end - position) * (2.0f / 3.0f));
            data.points.push_back(end);
            position = end;
            continue;
        }
        // A cubic follows a circular arc of up to a quarter turn to within 0.03 % of its radius.
        const int segments =
            std::max(1, static_cast<int>(std::ceil(std::abs(turn) / glm::half_pi<float>() - 1e-4f)));
        // Keeps the sign, so a left bend lowers the heading; 135 degrees gives two steps of 67.5.
        const float step = turn / static_cast<float>(segments);
        const float radius = piece.length / std::abs(turn);
        const float side = turn > 0.0f ? 1.0f : -1.0f;
        // For a 90 degree step this is about 0.552 of the radius.
        const float handle = 4.0f / 3.0f * std::tan(std::abs(step) / 4.0f) * radius;
        const glm::vec3 centre = position + Right(heading) * side * radius;
        for (int i = 0; i < segments; ++i) {
            const float next = heading + step;
            const glm::vec3 end = centre - Right(next) * side * radius;
            data.points.push_back(position + Forward(heading) * handle);
            data.points.push_back(end - Forward(next) * handle);
            data.points.push_back(end);
            position = end;
            heading = next;
        }
    }
    // Needs the finished point list, since it stores one angle per anchor.
    data.perAnchorNormalsAngle.assign(engine::AnchorCount(data), 0.0f);
    return data;
}

}  // namespace levelgen
