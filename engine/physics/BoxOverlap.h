#pragma once

#include <glm/glm.hpp>

namespace engine {

// A box as the physics keeps it: a core box grown on every side by a margin, with rounded edges
// and corners (the core's points, each with a ball of the margin's radius around it).
struct RoundedBox {
    glm::vec3 center{0.0f};
    glm::mat3 axes{1.0f};  // the box's x, y and z directions, as columns
    glm::vec3 core{0.0f};  // the core's half extents
    float margin = 0.0f;
};

enum class BoxOverlap { apart, touching, unsure };

// Whether two rounded boxes overlap, without an exact distance: apart when a separating axis parts
// even their square-edged outer boxes, touching when a point of each core is found nearer to the
// other than both margins together, unsure otherwise (at the edge of touching, mostly).
BoxOverlap RoundedBoxesOverlap(const RoundedBox& a, const RoundedBox& b);

}  // namespace engine
