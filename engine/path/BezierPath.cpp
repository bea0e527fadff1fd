/*
 * Evaluates a chain of cubic segments stored as one flat point list, in which every third point is
 * an anchor and the two between are controls. The constructor checks the record first, then fills
 * in missing angles and, in automatic mode, rewrites the controls. The accessors rely on that
 * order and do not check their indices, so callers must stay within the segment count and leave an
 * empty path alone.
 */
#include "engine/path/BezierPath.h"

#include "engine/core/Log.h"

#include <glm/geometric.hpp>

namespace engine {

namespace {

constexpr float kTiny = 1e-6f;

}  // namespace

BezierPath::BezierPath(PathPointsData data) : m_data(std::move(data)) {
    if (auto check = CheckPathPointsData(m_data); !check) {
        Log::Error("{}; the road is left empty", check.Error());
        // Points and angles are cleared together, so the anchor count and the number of angles
        // still agree at zero.
        m_data.points.clear();
        m_data.perAnchorNormalsAngle.clear();
        return;
    }
    if (m_data.perAnchorNormalsAngle.empty()) m_data.perAnchorNormalsAngle.assign(AnchorCount(), 0.0f);
    if (m_data.controlMode == ControlMode::Automatic) PlaceAutomaticControls();
}

int BezierPath::AnchorCount() const {
    return static_cast<int>(engine::AnchorCount(m_data));
}

int BezierPath::SegmentCount() const {
    // Integer division serves both layouts: 7 open points and 6 closed ones each make 2 segments.
    return static_cast<int>(m_data.points.size() / 3);
}

std::array<glm::vec3, 4> BezierPath::SegmentPoints(int segment) const {
    const auto& p = m_data.points;
    std::size_t first = static_cast<std::size_t>(segment) * 3;
    // Only a closed path's last segment wraps: with 6 points, segment 1 takes points 3, 4, 5 and
    // then 0.
    return {p[first], p[first + 1], p[first + 2], p[(first + 3) % p.size()]};
}

glm::vec3 BezierPath::PointOnSegment(int segment, float t) const {
    return PointOnCubic(SegmentPoints(segment), t);
}

glm::vec3 BezierPath::DerivativeOnSegment(int segment, float t) const {
    auto [a, b, c, d] = SegmentPoints(segment);
    float u = 1.0f - t;
    // The derivative's length depends on the parameter, so it is not a unit tangent; it is zero at
    // t = 0 when the first control sits on its anchor.
    return 3.0f * u * u * (b - a) + 6.0f * u * t * (c - b) + 3.0f * t * t * (d - c);
}

float BezierPath::NormalAngle(int segment, float t) const {
    const auto& angles = m_data.perAnchorNormalsAngle;
    float from = angles[static_cast<std::size_t>(segment)];
    // The modulo leads a closed path's last segment back to the first anchor's angle. The blend is
    // plain linear: 0 to 90 at t = 0.5 adds 45 to the global angle.
    float to = angles[static_cast<std::size_t>(segment + 1) % angles.size()];
    return m_data.globalNormalsAngle + from + (to - from) * t;
}

// Each anchor's controls lie on the line that bisects the directions to its neighbours, so
// the path passes through the anchor without a kink; their distance scales with the gap to
// the neighbour on their side. An open path's end controls point at the neighbouring control.
void BezierPath::PlaceAutomaticControls() {
    auto& p = m_data.points;
    const int count = static_cast<int>(p.size());
    const int anchors = AnchorCount();
    const bool closed = m_data.closed;
    // Adding `count` before the second modulo handles negative indices, since % keeps the sign:
    // with 6 points, -1 becomes 5, the control just before the first anchor.
    auto wrap = [count](int index) { return static_cast<std::size_t>((index % count + count) % count); };

    for (int anchor = 0; anchor < anchors; ++anchor) {
        const int i = anchor * 3;
        const bool hasPrevious = closed || anchor > 0;
        const bool hasNext = closed || anchor < anchors - 1;
        const glm::vec3 position = p[wrap(i)];
        glm::vec3 direction(0.0f);
        float previousGap = 0.0f;
        float nextGap = 0.0f;
        if (hasPrevious) {
            glm::vec3 offset = p[wrap(i - 3)] - position;
            previousGap = glm::length(offset);
            // Coincident anchors would divide by zero, so they add nothing to the direction.
            if (previousGap > kTiny) direction += offset / previousGap;
        }
        if (hasNext) {
            glm::vec3 offset = p[wrap(i + 3)] - position;
            nextGap = glm::length(offset);
            if (nextGap > kTiny) direction -= offset / nextGap;
        }
        // Neighbours on the same side leave no bisector; the controls then sit on the anchor.
        float directionLength = glm::length(direction);
        direction = directionLength > kTiny ? direction / directionLength : glm::vec3(0.0f);
        // The direction points backwards along the path. Anchors at x = 0, 10 and 30 with a
        // control length of 0.3 give the middle one controls at 7 and 16. Only anchors are read
        // and only controls written in this loop, so updating in place is harmless.
        if (hasPrevious) p[wrap(i - 1)] = position + direction * previousGap * m_data.autoControlLength;
        if (hasNext) p[wrap(i + 1)] = position - direction * nextGap * m_data.autoControlLength;
    }

    // This needs the inner controls, so it follows the loop. With just two anchors, each end
    // control would depend on the other; the loop's straight-line placement stands.
    if (!closed && anchors > 2) {
        p[1] = (p[0] + p[2]) * 0.5f;
        p[wrap(count - 2)] = (p[wrap(count - 1)] + p[wrap(count - 3)]) * 0.5f;
    }
}

}  // namespace engine
