/*
 * Paints the economy pictures in code, so they need no image files. Each picture is a function
 * from a point to an optional colour, which Draw evaluates once per pixel. EconomyPictures::Add
 * registers a name, a size and a painter for each picture, and the library calls the painter
 * later. The size given there must match the bitmap that is painted, which is why both use the
 * same constants.
 */
#include "content/ui/EconomyPictures.h"

#include "engine/graphics/BitmapLibrary.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

namespace content {
namespace {

// Fills every pixel of the bitmap where `shade` gives a colour; `shade` takes coordinates from -1 to 1, y up.
engine::Bitmap Draw(int width, int height,
                    const std::function<std::optional<glm::u8vec4>(glm::vec2)>& shade) {
    engine::Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Samples the pixel's centre, hence the half: at width 128 the first column gives
            // about -0.996 and the last about 0.996. Rows count downwards, so y is flipped.
            const glm::vec2 p((static_cast<float>(x) + 0.5f) / width * 2.0f - 1.0f,
                              1.0f - (static_cast<float>(y) + 0.5f) / height * 2.0f);
            // Where the shade returns nothing, the pixel keeps the value the new bitmap gave it.
            if (auto colour = shade(p)) bitmap.SetPixel(x, y, *colour);
        }
    }
    return bitmap;
}

constexpr int kStackWidth = 150, kStackHeight = 60, kMarkSize = 128;

// `bills` banknotes in up to three piles of four, left to right: the stack grows with the level.
engine::Bitmap MoneyStack(int bills) {
    static constexpr int kWidth = kStackWidth, kHeight = kStackHeight, kBill = 14, kPile = 4, kPileWidth = 48;
    return Draw(kWidth, kHeight, [bills](glm::vec2 p) -> std::optional<glm::u8vec4> {
        // Turns the -1 to 1 coordinates back into pixels, because the bills are laid out in whole
        // pixel sizes.
        const float x = (p.x + 1.0f) * 0.5f * kWidth;
        const float fromBottom = (p.y + 1.0f) * 0.5f * kHeight;
        // Piles repeat every 51 pixels, 48 of bill and 3 of gap, so three of them end exactly at
        // the width of 150.
        const int pile = static_cast<int>(x) / (kPileWidth + 3);
        const float inPile = x - static_cast<float>(pile * (kPileWidth + 3));
        const int row = static_cast<int>(fromBottom) / kBill;
        // Piles fill from the left: 6 bills give 4, 2 and 0. Twelve fill all three, so a higher
        // count would look the same as 12.
        const int inPileBills = std::clamp(bills - pile * kPile, 0, kPile);
        if (pile > 2 || inPile >= kPileWidth || row >= inPileBills) return std::nullopt;
        const float within = std::fmod(fromBottom, static_cast<float>(kBill));
        // The lowest two pixels of each bill are dark, which separates it from the one below.
        if (within < 2.0f) return glm::u8vec4{30, 110, 50, 255};
        const bool band = std::abs(inPile - kPileWidth * 0.5f) < 7.0f;
        return band ? glm::u8vec4{214, 240, 200, 255} : glm::u8vec4{58, 168, 84, 255};
    });
}

// A play triangle in a ring: the rewarded-ad mark.
engine::Bitmap AdMark() {
    return Draw(kMarkSize, kMarkSize, [](glm::vec2 p) -> std::optional<glm::u8vec4> {
        const float r = glm::length(p);
        const bool ring = r > 0.8f && r < 0.95f;
        // The half height shrinks from 0.6 at the left edge to 0 at the tip, x = 0.5. The far
        // corners lie about 0.67 from the centre, inside the ring's inner edge of 0.8.
        const bool triangle = p.x > -0.3f && p.x < 0.5f && std::abs(p.y) < (0.5f - p.x) * 0.75f;
        if (ring || triangle) return glm::u8vec4{255, 255, 255, 255};
        return std::nullopt;
    });
}

// A padlock: a shackle over a body.
engine::Bitmap Lock() {
    return Draw(kMarkSize, kMarkSize, [](glm::vec2 p) -> std::optional<glm::u8vec4> {
        const bool body = std::abs(p.x) < 0.62f && p.y > -0.85f && p.y < 0.1f;
        const float r = glm::length(p - glm::vec2(0.0f, 0.1f));
        // Only the upper half of the ring is kept; it starts where the body ends, at y = 0.1.
        const bool shackle = p.y > 0.1f && r > 0.3f && r < 0.48f;
        const bool keyhole = glm::length(p - glm::vec2(0.0f, -0.3f)) < 0.12f;
        if ((body && !keyhole) || shackle) return glm::u8vec4{255, 255, 255, 255};
        return std::nullopt;
    });
}

// A tick: two strokes.
engine::Bitmap Tick() {
    const auto stroke = [](glm::vec2 p, glm::vec2 a, glm::vec2 b) {
        const glm::vec2 ab = b - a;
        // Finds the nearest point on the segment. The clamp stops it at the ends, which rounds the
        // stroke; the two ends must differ, or this divides by zero.
        const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        return glm::length(p - (a + ab * t)) < 0.13f;
    };
    return Draw(kMarkSize, kMarkSize, [stroke](glm::vec2 p) -> std::optional<glm::u8vec4> {
        if (stroke(p, {-0.65f, 0.0f}, {-0.2f, -0.5f}) || stroke(p, {-0.2f, -0.5f}, {0.7f, 0.55f}))
            return glm::u8vec4{255, 255, 255, 255};
        return std::nullopt;
    });
}

}  // namespace

std::vector<std::string> EconomyPictures::StackNames() {
    std::vector<std::string> names;
    for (int level = 1; level <= kStackLevels; ++level)
        names.push_back("money_stack_" + std::to_string(level));
    return names;
}

void EconomyPictures::Add(engine::BitmapLibrary& library) {
    const std::vector<std::string> names = StackNames();
    // Painted when first drawn: a headless run never does.
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Index 0 is money_stack_1 with one bill, so the painter's count relies on the order of
        // StackNames. The count is captured by value because the painter outlives this loop.
        library.AddPainted(names[i], {kStackWidth, kStackHeight},
                           [bills = static_cast<int>(i) + 1] { return MoneyStack(bills); });
    }
    library.AddPainted(kAd, {kMarkSize, kMarkSize}, AdMark);
    library.AddPainted(kLock, {kMarkSize, kMarkSize}, Lock);
    library.AddPainted(kTick, {kMarkSize, kMarkSize}, Tick);
}

}  // namespace content
