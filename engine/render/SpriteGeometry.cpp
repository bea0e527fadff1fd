/*
 * Builds the corners of a whole or partly filled image, each pairing a position with the point it
 * samples. Straight fills cut the rectangle and its sampling range at the same fraction, so the
 * picture is cropped and not squeezed. Radial fills walk round the edge of a square and then map
 * the points onto the rectangle. FilledPolygon clamps the amount before either kind uses it.
 */
#include "engine/render/SpriteGeometry.h"

#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

std::vector<SpriteVertex> Box(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax) {
    return {{{min.x, min.y}, {uvMin.x, uvMin.y}},
            {{min.x, max.y}, {uvMin.x, uvMax.y}},
            {{max.x, max.y}, {uvMax.x, uvMax.y}},
            {{max.x, min.y}, {uvMax.x, uvMin.y}}};
}

// The point where a ray from the centre of the square [-1, 1]² at `angle` leaves it.
glm::vec2 SquareEdge(float angle) {
    const glm::vec2 d(std::cos(angle), std::sin(angle));
    // Dividing by the larger part puts the point on the edge: at 30 degrees, (0.866, 0.5) becomes
    // (1, 0.577).
    return d / std::max(std::abs(d.x), std::abs(d.y));
}

std::vector<SpriteVertex> Radial(glm::vec2 min, glm::vec2 max, const ImageFill& fill) {
    constexpr float kTurn = glm::two_pi<float>();
    // Bottom, right, top, left as math angles.
    const float start =
        std::array<float, 4>{-0.25f, 0.0f, 0.25f, 0.5f}[std::clamp(fill.origin, 0, 3)] * kTurn;
    const float direction = fill.clockwise ? -1.0f : 1.0f;
    const float sweep = fill.amount * kTurn;

    std::vector<glm::vec2> square{{0.0f, 0.0f}, SquareEdge(start)};
    // Corners strictly inside the sweep, in sweep order.
    std::vector<float> corners;
    for (int k = 0; k < 4; ++k) {
        const float angle = (0.125f + 0.25f * k) * kTurn;
        // How far round the sweep the corner lies. Two added turns keep fmod's input positive.
        // Clockwise from the bottom (-90 degrees), the lower left corner at 225 gives -315 + 720 =
        // 405, so 45 degrees.
        const float along = std::fmod((angle - start) * direction + 2.0f * kTurn, kTurn);
        if (along > 0.0f && along < sweep) corners.push_back(along);
    }
    std::sort(corners.begin(), corners.end());
    for (float along : corners) square.push_back(SquareEdge(start + direction * along));
    // On a full turn this is the starting point again, which closes the fan.
    square.push_back(SquareEdge(start + direction * sweep));

    std::vector<SpriteVertex> polygon;
    for (glm::vec2 p : square) {
        const glm::vec2 uv = p * 0.5f + 0.5f;
        polygon.push_back({glm::mix(min, max, uv), uv});
    }
    return polygon;
}

}  // namespace

std::vector<SpriteVertex> RectPolygon(glm::vec2 min, glm::vec2 max) {
    return Box(min, max, {0, 0}, {1, 1});
}

std::vector<SpriteVertex> FilledPolygon(glm::vec2 min, glm::vec2 max, const ImageFill& fill) {
    const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return {};
    ImageFill clamped = fill;
    clamped.amount = amount;
    switch (fill.method) {
        case ImageFill::Method::Horizontal: {
            // Filling a quarter from the right cuts at 0.75 and keeps 0.75 to 1.
            const float cut = fill.origin == 1 ? 1.0f - amount : amount;
            const float x = glm::mix(min.x, max.x, cut);
            return fill.origin == 1 ? Box({x, min.y}, max, {cut, 0}, {1, 1})
                                    : Box(min, {x, max.y}, {0, 0}, {cut, 1});
        }
        case ImageFill::Method::Vertical: {
            const float cut = fill.origin == 1 ? 1.0f - amount : amount;
            const float y = glm::mix(min.y, max.y, cut);
            return fill.origin == 1 ? Box({min.x, y}, max, {0, cut}, {1, 1})
                                    : Box(min, {max.x, y}, {0, 0}, {1, cut});
        }
        case ImageFill::Method::Radial360:
            return Radial(min, max, clamped);
    }
    return {};
}

}  // namespace engine
