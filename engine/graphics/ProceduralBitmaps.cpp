/*
 * Paints bitmaps from formulas: a coverage function is asked about each pixel centre and its
 * answer becomes alpha. The circle is a rounded square with the largest possible radius, while the
 * soft disc brings its own falloff.
 */
#include "engine/graphics/ProceduralBitmaps.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>

namespace engine {
namespace {

// Fills by a coverage function of the pixel centre (1 inside, 0 outside).
template <typename Coverage>
Bitmap Paint(int width, int height, glm::u8vec4 color, Coverage coverage) {
    Bitmap image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float c = std::clamp(coverage(glm::vec2(x + 0.5f, y + 0.5f)), 0.0f, 1.0f);
            // Partial coverage lowers only alpha, not the colour. Adding 0.5 rounds to nearest:
            // 255 at coverage 0.5 gives 128.
            image.SetPixel(x, y, {color.r, color.g, color.b, static_cast<std::uint8_t>(color.a * c + 0.5f)});
        }
    }
    return image;
}

}  // namespace

Bitmap MakeSolid(int width, int height, glm::u8vec4 color) {
    return Bitmap(width, height, color);
}

Bitmap MakeRoundedRect(int width, int height, float radius, glm::u8vec4 color) {
    const glm::vec2 half(width * 0.5f, height * 0.5f);
    // Caps the radius at half the shorter side, so 9 on a 20 x 10 picture becomes 5 and the inner
    // box never turns negative.
    radius = std::min({radius, half.x, half.y});
    return Paint(width, height, color, [&](glm::vec2 p) {
        // Signed distance to the rounded box; one pixel of anti-aliasing.
        const glm::vec2 q = glm::abs(p - half) - (half - glm::vec2(radius));
        // A centre on the outline has distance 0 and coverage 0.5; half a pixel further in gives
        // 1, further out 0.
        const float distance = glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
        return 0.5f - distance;
    });
}

Bitmap MakeCircle(int diameter, glm::u8vec4 color) {
    return MakeRoundedRect(diameter, diameter, diameter * 0.5f, color);
}

Bitmap MakeSoftDisc(int diameter) {
    const float radius = diameter * 0.5f;
    return Paint(diameter, diameter, {255, 255, 255, 255}, [&](glm::vec2 p) {
        const float t = std::clamp(glm::length(p - glm::vec2(radius)) / radius, 0.0f, 1.0f);
        // The squared form is flat at both centre and rim, so no ring shows; t = 0.5 gives 0.5625.
        const float s = 1.0f - t * t;
        return s * s;
    });
}

}  // namespace engine
