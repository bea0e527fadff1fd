#pragma once

#include <glm/glm.hpp>

#include <optional>

namespace engine {

// Where a segment, the points from + delta * t for t in [0, 1] in a shape's own frame (the shape
// centred on the origin, unturned), first meets the shape, as t, and the shape's outward unit
// normal there. Nothing when the segment misses or starts inside or on the shape: a ray cast from
// within a collider passes out of it unseen.
struct ShapeEntry {
    float fraction = 0.0f;
    glm::vec3 normal{0.0f};
};

std::optional<ShapeEntry> SegmentEntersBox(const glm::vec3& from, const glm::vec3& delta,
                                           const glm::vec3& half);
std::optional<ShapeEntry> SegmentEntersSphere(const glm::vec3& from, const glm::vec3& delta, float radius);
// The points within `radius` of the line from -halfHeight to +halfHeight along `axis` (0, 1, 2).
std::optional<ShapeEntry> SegmentEntersCapsule(const glm::vec3& from, const glm::vec3& delta, float radius,
                                               float halfHeight, int axis);

}  // namespace engine
