/*
 * Converts through the tangent of the half angle, because that, not the angle itself, scales with
 * aspect: 90 degrees horizontal at aspect 2 gives about 53.1 vertical.
 */
#include "engine/graphics/FieldOfView.h"

#include <glm/glm.hpp>

#include <cmath>

namespace engine {

float HorizontalToVerticalFov(float horizontalDegrees, float aspect) {
    if (aspect <= 0.0f) return horizontalDegrees;
    const float half = glm::radians(horizontalDegrees) * 0.5f;
    return glm::degrees(2.0f * std::atan(std::tan(half) / aspect));
}

float VerticalToHorizontalFov(float verticalDegrees, float aspect) {
    if (aspect <= 0.0f) return verticalDegrees;
    const float half = glm::radians(verticalDegrees) * 0.5f;
    return glm::degrees(2.0f * std::atan(std::tan(half) * aspect));
}

}  // namespace engine
