/*
 * Tests spheres against the planes of a view-projection matrix and measures a transform's scale
 * for sizing them.
 */
#include "engine/graphics/Frustum.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {

Frustum::Frustum(const glm::mat4& m) {
    // Rows of the matrix combine into the planes of GL's clip volume (-w..w on each axis).
    const glm::vec4 row[4] = {{m[0][0], m[1][0], m[2][0], m[3][0]},
                              {m[0][1], m[1][1], m[2][1], m[3][1]},
                              {m[0][2], m[1][2], m[2][2], m[3][2]},
                              {m[0][3], m[1][3], m[2][3], m[3][3]}};
    for (int axis = 0; axis < 3; ++axis) {
        // The plane's positive side is the inside: row 3 plus row 0 gives x + w >= 0.
        m_planes[axis * 2] = row[3] + row[axis];
        m_planes[axis * 2 + 1] = row[3] - row[axis];
    }
    // Scaling to a unit normal makes the dot product in Sees a world distance, comparable with the
    // radius.
    for (glm::vec4& plane : m_planes) plane /= glm::length(glm::vec3(plane));
}

bool Frustum::Sees(const glm::vec3& centre, float radius) const {
    for (const glm::vec4& plane : m_planes) {
        if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius) return false;
    }
    return true;
}

float LargestScale(const glm::mat4& model) {
    // The first three columns are the transformed axes; scales of 1, 3 and 2 give 3.
    return std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                     glm::length(glm::vec3(model[2]))});
}

}  // namespace engine
