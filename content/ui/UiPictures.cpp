#include "content/ui/UiPictures.h"

#include "engine/graphics/BitmapLibrary.h"
#include "engine/graphics/ProceduralBitmaps.h"

#include <glm/glm.hpp>

#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

namespace content {
namespace {

// Paints every pixel whose centre the shape covers, with a one-pixel soft edge.
engine::Bitmap Paint(int size, const std::function<float(glm::vec2)>& distanceOutside) {
    engine::Bitmap bitmap(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const glm::vec2 p((static_cast<float>(x) + 0.5f) / size * 2.0f - 1.0f,
                              1.0f - (static_cast<float>(y) + 0.5f) / size * 2.0f);
            const float d = distanceOutside(p) * static_cast<float>(size) * 0.5f;
            const float alpha = glm::clamp(0.5f - d, 0.0f, 1.0f);
            bitmap.SetPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(alpha * 255.0f)});
        }
    }
    return bitmap;
}

// The shape in white with a dark rim `rim` wide (in the shape's -1..1 units) around it, so it shows on
// light and dark ground alike.
engine::Bitmap PaintOutlined(int size, float rim, const std::function<float(glm::vec2)>& distanceOutside) {
    engine::Bitmap bitmap = Paint(size, [&](glm::vec2 p) { return distanceOutside(p) - rim; });
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const glm::vec2 p((static_cast<float>(x) + 0.5f) / size * 2.0f - 1.0f,
                              1.0f - (static_cast<float>(y) + 0.5f) / size * 2.0f);
            const float inside =
                glm::clamp(0.5f - distanceOutside(p) * static_cast<float>(size) * 0.5f, 0.0f, 1.0f);
            const auto grey = static_cast<std::uint8_t>(40.0f + 215.0f * inside);
            const glm::u8vec4 old = bitmap.Pixel(x, y);
            bitmap.SetPixel(x, y, {grey, grey, grey, old.a});
        }
    }
    return bitmap;
}

// Signed distance to a polygon: negative inside.
float PolygonDistance(glm::vec2 p, const std::vector<glm::vec2>& v) {
    float d = glm::dot(p - v[0], p - v[0]);
    bool inside = false;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        const glm::vec2 e = v[j] - v[i];
        const glm::vec2 w = p - v[i];
        const glm::vec2 b = w - e * glm::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        if ((v[i].y > p.y) != (v[j].y > p.y) &&
            p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x) {
            inside = !inside;
        }
    }
    return inside ? -std::sqrt(d) : std::sqrt(d);
}

float Star(glm::vec2 p) {
    static const std::vector<glm::vec2> points = [] {
        std::vector<glm::vec2> v;
        for (int i = 0; i < 10; ++i) {
            const float angle = static_cast<float>(i) * std::numbers::pi_v<float> / 5.0f;
            const float radius = i % 2 == 0 ? 0.95f : 0.4f;
            v.emplace_back(radius * std::sin(angle), radius * std::cos(angle) - 0.05f);
        }
        return v;
    }();
    return PolygonDistance(p, points);
}

// A pointing finger: a round fingertip on a palm.
float Hand(glm::vec2 p) {
    const float palm =
        glm::length(glm::max(glm::abs(p - glm::vec2(0.0f, -0.35f)) - glm::vec2(0.42f, 0.38f), 0.0f)) - 0.14f;
    const glm::vec2 f = p - glm::vec2(-0.12f, 0.25f);
    const float finger = glm::length(glm::vec2(f.x, std::max(std::abs(f.y) - 0.45f, 0.0f))) - 0.17f;
    return std::min(palm, finger);
}

// A mouse pointer: an arrow leaning left with a short tail.
float Pointer(glm::vec2 p) {
    static const std::vector<glm::vec2> outline = {{-0.8f, 0.9f},  {-0.8f, -0.55f}, {-0.4f, -0.2f},
                                                   {-0.1f, -0.9f}, {0.15f, -0.78f}, {-0.12f, -0.1f},
                                                   {0.4f, -0.1f}};
    return PolygonDistance(p, outline);
}

// A restart arrow: three quarters of a ring with an arrow head at its open end.
float Restart(glm::vec2 p) {
    constexpr float kPi = std::numbers::pi_v<float>;
    const float radius = 0.62f, half = 0.13f;
    const float angle = std::atan2(p.y, p.x);  // the gap sits at the upper right
    const bool inGap = angle > 0.0f && angle < kPi / 2.0f;
    const float ring = inGap ? 1.0f : std::abs(glm::length(p) - radius) - half;
    const std::vector<glm::vec2> head = {{radius - 0.34f, 0.05f}, {radius + 0.34f, 0.05f}, {radius, 0.42f}};
    return std::min(ring, PolygonDistance(p, head));
}

// The reward multiplier's pointer: a triangle pointing down.
float ArrowDown(glm::vec2 p) {
    return PolygonDistance(p, {{-0.8f, 0.7f}, {0.8f, 0.7f}, {0.0f, -0.8f}});
}

// Distance to the segment from a to b.
float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float t = glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - a - ab * t);
}

// A phone outline between two pairs of shake marks: vibration.
float Vibrate(glm::vec2 p) {
    const glm::vec2 q = glm::abs(p) - glm::vec2(0.2f, 0.44f);
    const float box = glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - 0.1f;
    float shape = std::abs(box) - 0.07f;
    const float x = std::abs(p.x);
    for (const auto& [at, half] : {std::pair{0.56f, 0.22f}, std::pair{0.78f, 0.13f}})
        shape = std::min(shape, Segment({x, p.y}, {at, -half}, {at, half}) - 0.06f);
    return shape;
}

// The same crossed out.
float VibrateOff(glm::vec2 p) {
    return std::min(Vibrate(p), Segment(p, {-0.8f, -0.8f}, {0.8f, 0.8f}) - 0.07f);
}

}  // namespace

void AddUiPictures(engine::BitmapLibrary& library) {
    // Painted when first drawn; a headless run only needs their size.
    constexpr int kSize = 128;
    const auto add = [&library](const std::string& name, engine::BitmapPainter paint) {
        library.AddPainted(name, {kSize, kSize}, std::move(paint));
    };
    add("rounded", [] { return engine::MakeRoundedRect(kSize, kSize, 40.0f); });
    add("circle", [] { return engine::MakeCircle(kSize); });
    add("star", [] { return Paint(kSize, Star); });
    add("hand", [] { return Paint(kSize, Hand); });
    add("cursorHand",
        [] { return PaintOutlined(kSize, 0.06f, [](glm::vec2 p) { return Hand(p * 1.08f) / 1.08f; }); });
    add("cursorArrow", [] { return PaintOutlined(kSize, 0.06f, Pointer); });
    add("restart", [] { return Paint(kSize, Restart); });
    add("vibrate", [] { return Paint(kSize, Vibrate); });
    add("vibrate_off", [] { return Paint(kSize, VibrateOff); });
    add("arrow_down", [] { return Paint(kSize, ArrowDown); });
    // Large panels and long rows keep small corners when stretched to their size.
    library.AddPainted("card", {480, 720}, [] { return engine::MakeRoundedRect(480, 720, 36.0f); });
    library.AddPainted("row", {430, 60}, [] { return engine::MakeRoundedRect(430, 60, 16.0f); });
}

}  // namespace content
