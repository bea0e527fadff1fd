#pragma once

#include <glm/vec2.hpp>

#include <vector>

namespace engine {

// How much of an image a filled image shows (the UI's filled image settings).
struct ImageFill {
    enum class Method { Horizontal, Vertical, Radial360 };
    Method method = Method::Horizontal;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right,
    // 2 top, 3 left.
    int origin = 0;
    bool clockwise = true;  // radial only
    float amount = 1.0f;
};

// A corner of the drawn shape: a position in the rectangle and where it samples the sprite
// (0..1 across, 0 at the bottom).
struct SpriteVertex {
    glm::vec2 position;
    glm::vec2 uv;
};

// The whole rectangle: lower left, upper left, upper right, lower right.
std::vector<SpriteVertex> RectPolygon(glm::vec2 min, glm::vec2 max);

// The visible part of a filled rectangle as a polygon that fans out from its first vertex;
// empty when nothing shows. Radial fills sweep in the rectangle's normalised square, so a
// quarter of the amount is a quarter turn whatever its shape.
std::vector<SpriteVertex> FilledPolygon(glm::vec2 min, glm::vec2 max, const ImageFill& fill);

}  // namespace engine
