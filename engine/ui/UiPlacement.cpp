/*
 * Moves points between a rect's local units and screen or world space, so that hit tests run in
 * local units, where a rotated rect is still axis-aligned.
 */
#include "engine/ui/UiPlacement.h"

#include <cmath>

namespace engine {

glm::vec3 UiPlacement::LocalToWorld(glm::vec2 local) const {
    return glm::vec3(toWorld * glm::vec4(local, 0.0f, 1.0f));
}

std::array<glm::vec3, 4> UiPlacement::Corners() const {
    return {LocalToWorld(rect.min), LocalToWorld({rect.min.x, rect.max.y}), LocalToWorld(rect.max),
            LocalToWorld({rect.max.x, rect.min.y})};
}

UiRect UiPlacement::ScreenBounds() const {
    const auto corners = Corners();
    UiRect bounds = UiRect::At(glm::vec2(corners[0]));
    for (const glm::vec3& c : corners) bounds.Include(glm::vec2(c));
    return bounds;
}

std::optional<glm::vec2> UiPlacement::ScreenToLocal(glm::vec2 pixel) const {
    // The UI lies in the local z = 0 plane; only the matrix's x-y part reaches the screen.
    const float a = toWorld[0][0], b = toWorld[1][0];
    const float c = toWorld[0][1], d = toWorld[1][1];
    // Inverts the 2x2 part by hand: with scale 2 and translation (100, 50), pixel (110, 70) gives
    // p = (10, 20), det = 4 and local (5, 10).
    const float det = a * d - b * c;
    if (std::abs(det) < 1e-12f) return std::nullopt;
    const glm::vec2 p = pixel - glm::vec2(toWorld[3][0], toWorld[3][1]);
    return glm::vec2(d * p.x - b * p.y, -c * p.x + a * p.y) / det;
}

bool UiPlacement::HitBy(glm::vec2 pixel) const {
    // The clip is in pixels, so it is tested before the conversion.
    if (!clip.Contains(pixel)) return false;
    const auto local = ScreenToLocal(pixel);
    return local && rect.Contains(*local);
}

}  // namespace engine
