#include "engine/physics/ShapeRay.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The smaller root of |p + t q|^2 = r^2 with t in [0, 1], the segment coming from outside.
std::optional<float> EntryIntoRound(float qq, float pq, float pp, float radius) {
    const float outside = pp - radius * radius;
    // From inside or on the surface, or heading away, the segment never enters.
    if (outside <= 0.0f || pq >= 0.0f || qq <= 0.0f) return std::nullopt;
    const float discriminant = pq * pq - qq * outside;
    if (discriminant < 0.0f) return std::nullopt;
    const float t = (-pq - std::sqrt(discriminant)) / qq;
    return t <= 1.0f ? std::optional<float>(t) : std::nullopt;
}

}  // namespace

std::optional<ShapeEntry> SegmentEntersBox(const glm::vec3& from, const glm::vec3& delta,
                                           const glm::vec3& half) {
    float enter = 0.0f;
    float leave = 1.0f;
    int face = -1;
    for (int axis = 0; axis < 3; ++axis) {
        if (delta[axis] == 0.0f) {
            if (std::abs(from[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        float near = (-half[axis] - from[axis]) / delta[axis];
        float far = (half[axis] - from[axis]) / delta[axis];
        if (near > far) std::swap(near, far);
        if (near > enter) {
            enter = near;
            face = axis;
        }
        leave = std::min(leave, far);
        if (enter > leave) return std::nullopt;
    }
    // Every slab entered at the start: the segment starts inside or on the box.
    if (face < 0) return std::nullopt;
    ShapeEntry entry{enter, glm::vec3(0.0f)};
    entry.normal[face] = delta[face] > 0.0f ? -1.0f : 1.0f;
    return entry;
}

std::optional<ShapeEntry> SegmentEntersSphere(const glm::vec3& from, const glm::vec3& delta, float radius) {
    if (!(radius > 0.0f)) return std::nullopt;
    const auto t =
        EntryIntoRound(glm::dot(delta, delta), glm::dot(from, delta), glm::dot(from, from), radius);
    if (!t) return std::nullopt;
    return ShapeEntry{*t, glm::normalize(from + delta * *t)};
}

std::optional<ShapeEntry> SegmentEntersCapsule(const glm::vec3& from, const glm::vec3& delta, float radius,
                                               float halfHeight, int axis) {
    if (!(radius > 0.0f)) return std::nullopt;
    // The capsule is the union of two balls and the side of the cylinder between them; from
    // outside all three, the first point met is the first of whichever is met first.
    glm::vec3 nearest(0.0f);
    nearest[axis] = std::clamp(from[axis], -halfHeight, halfHeight);
    if (glm::dot(from - nearest, from - nearest) <= radius * radius) return std::nullopt;

    glm::vec3 end(0.0f);
    end[axis] = halfHeight;
    std::optional<ShapeEntry> best = SegmentEntersSphere(from - end, delta, radius);
    if (const auto other = SegmentEntersSphere(from + end, delta, radius);
        other && (!best || other->fraction < best->fraction))
        best = other;

    glm::vec3 across = from;
    across[axis] = 0.0f;
    glm::vec3 sideways = delta;
    sideways[axis] = 0.0f;
    const auto t = EntryIntoRound(glm::dot(sideways, sideways), glm::dot(across, sideways),
                                  glm::dot(across, across), radius);
    // Beyond the ends the side is inside a ball, which was met first.
    if (t && std::abs(from[axis] + delta[axis] * *t) <= halfHeight && (!best || *t < best->fraction))
        best = ShapeEntry{*t, glm::normalize(across + sideways * *t)};
    return best;
}

}  // namespace engine
