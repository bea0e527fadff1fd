#pragma once

#include "engine/ui/UiRect.h"

#include <glm/glm.hpp>

#include <array>
#include <optional>

namespace engine {

class Canvas;

// Where a rect transform sits this moment: its rectangle in its own local units
// (origin at the pivot, canvas pixels before scaling) and the matrix that takes
// those units to screen pixels (screen-space canvas) or to world units (world-space canvas).
struct UiPlacement {
    glm::mat4 toWorld{1.0f};
    UiRect rect;
    // Screen pixels the widget may draw into and be hit in; masks above it shrink it.
    UiRect clip = UiRect::Unbounded();
    // What this rect's children inherit as their clip (narrower when it masks them).
    UiRect childClip = UiRect::Unbounded();
    // The root canvas; null for a rect transform outside any canvas.
    const Canvas* canvas = nullptr;

    glm::vec3 LocalToWorld(glm::vec2 local) const;
    // Lower left, upper left, upper right, lower right.
    std::array<glm::vec3, 4> Corners() const;
    // The pixel box around the corners; meaningful on screen-space canvases.
    UiRect ScreenBounds() const;
    // A screen pixel in local units; empty when the rect is scaled to nothing.
    std::optional<glm::vec2> ScreenToLocal(glm::vec2 pixel) const;
    // Inside both the rectangle and the clip.
    bool HitBy(glm::vec2 pixel) const;
};

}  // namespace engine
