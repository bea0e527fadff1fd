/*
 * Places, turns and stretches the segment child each late update so that it spans the two points.
 */
#include "game/player/CoupleLine.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// The turn that takes +x onto a unit direction.
glm::quat FromXAxis(const glm::vec3& direction) {
    const glm::vec3 x(1.0f, 0.0f, 0.0f);
    const glm::vec3 axis = glm::cross(x, direction);
    const float sine = glm::length(axis);
    const float cosine = std::clamp(glm::dot(x, direction), -1.0f, 1.0f);
    // Parallel directions leave no axis to divide by sine: +x needs no turn, and -x gets a half
    // turn about y.
    if (sine < 1e-6f)
        return cosine > 0.0f ? glm::quat(1, 0, 0, 0) : glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0));
    return glm::angleAxis(std::atan2(sine, cosine), axis / sine);
}

}  // namespace

void CoupleLine::LateUpdate() {
    if (!segment) return;
    const glm::vec3 along = m_points[1] - m_points[0];
    const float length = glm::length(along);
    segment->SetLocalPosition((m_points[0] + m_points[1]) * 0.5f);
    // Coinciding points give no direction, so the last rotation stays.
    if (length > 0.0f) {
        segment->SetLocalRotation(FromXAxis(along / length));
    }
    segment->SetLocalScale({length, width, width});
}

}  // namespace game
