#pragma once

#include <glm/glm.hpp>

#include <limits>

namespace engine {

// An axis-aligned rectangle: local units of a rect transform, or pixels (y up from the lower left).
struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    // Edges included, so neighbouring widgets both answer for the pixel they share.
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    UiRect Intersect(const UiRect& other) const {
        UiRect r{glm::max(min, other.min), glm::min(max, other.max)};
        r.max = glm::max(r.max, r.min);
        return r;
    }

    // Grows to take in a point; start from At(first point).
    void Include(glm::vec2 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    static UiRect At(glm::vec2 p) { return {p, p}; }

    // Covers everything: the clip of a widget that no mask limits.
    static UiRect Unbounded() {
        const float big = std::numeric_limits<float>::max();
        return {glm::vec2(-big), glm::vec2(big)};
    }
};

}  // namespace engine
