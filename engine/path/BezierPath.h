#pragma once

#include "engine/path/PathPointsData.h"

#include <glm/vec3.hpp>

#include <array>
#include <vector>

namespace engine {

// A chain of cubic bezier segments built from a stored-points record. In automatic control
// mode the stored controls are ignored and placed again from the anchors.
class BezierPath {
  public:
    BezierPath() = default;
    // A record that cannot form a path is logged and gives an empty path.
    explicit BezierPath(PathPointsData data);

    // The record as used: automatic controls applied, one normal angle per anchor.
    const PathPointsData& Data() const { return m_data; }
    const std::vector<glm::vec3>& Points() const { return m_data.points; }
    bool IsClosed() const { return m_data.closed; }
    bool IsEmpty() const { return m_data.points.empty(); }
    int AnchorCount() const;
    int SegmentCount() const;
    glm::vec3 Anchor(int anchor) const { return m_data.points[static_cast<std::size_t>(anchor) * 3]; }

    // Anchor, control, control, anchor of one segment.
    std::array<glm::vec3, 4> SegmentPoints(int segment) const;
    glm::vec3 PointOnSegment(int segment, float t) const;
    // The point at t of the cubic with a segment's four points: what PointOnSegment gives, for
    // callers that walk one segment many times.
    static glm::vec3 PointOnCubic(const std::array<glm::vec3, 4>& points, float t) {
        const float u = 1.0f - t;
        return u * u * u * points[0] + 3.0f * u * u * t * points[1] + 3.0f * u * t * t * points[2] +
               t * t * t * points[3];
    }
    glm::vec3 DerivativeOnSegment(int segment, float t) const;
    // Degrees of twist about the tangent: the global angle plus the anchors' angles blended by t.
    float NormalAngle(int segment, float t) const;

  private:
    void PlaceAutomaticControls();

    PathPointsData m_data;
};

}  // namespace engine
