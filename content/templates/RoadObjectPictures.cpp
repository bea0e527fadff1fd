/*
 * Paints the small square pictures for uniforms, clothes and gate panels in code, without image
 * files. A painter is a function from a point (u, v) between 0 and 1 to a colour, and Paint
 * samples it for each pixel. AddRoadObjectPictures registers the painters by name, and the library
 * runs them later.
 */
#include "content/templates/RoadObjectPictures.h"

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/BitmapLibrary.h"

#include <cmath>
#include <functional>

namespace content {
namespace {

constexpr int kSize = 64;

using Painter = std::function<glm::u8vec4(float u, float v)>;

engine::Bitmap Paint(const Painter& paint) {
    engine::Bitmap bitmap(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // The added 0.5 samples pixel centres: u runs from 0.5 / 64 = 0.008 to 63.5 / 64 =
            // 0.992, so a picture is sampled evenly about its middle and a painter does not see
            // exactly 0 or 1.
            bitmap.SetPixel(
                x, y, paint((static_cast<float>(x) + 0.5f) / kSize, (static_cast<float>(y) + 0.5f) / kSize));
        }
    }
    return bitmap;
}

// Inside the classic heart curve centred on (cu, cv) with the given half size; v grows downwards.
bool InHeart(float u, float v, float cu, float cv, float half) {
    const float x = (u - cu) / half;
    // Flips v so that up is positive, and shifts the curve down by a quarter of half. With cv 0.45
    // and half 0.3 the notch is at v 0.225 and the tip at 0.825.
    const float y = (cv - v) / half + 0.25f;
    const float a = x * x + y * y - 1.0f;
    return a * a * a - x * x * y * y * y <= 0.0f;
}

bool InDot(float u, float v, float cu, float cv, float radius) {
    return (u - cu) * (u - cu) + (v - cv) * (v - cv) <= radius * radius;
}

glm::u8vec4 Uniform(float u, float v) {
    const glm::u8vec4 navy{34, 52, 108, 255};
    if (std::abs(u - 0.5f) < 0.05f) return {26, 38, 80, 255};  // the placket
    for (const float cv : {0.2f, 0.45f, 0.7f}) {
        if (InDot(u, v, 0.5f, cv, 0.04f)) return {250, 205, 60, 255};
    }
    return navy;
}

glm::u8vec4 UniformLove(float u, float v) {
    for (const auto& [cu, cv] : {std::pair{0.3f, 0.3f}, std::pair{0.7f, 0.55f}, std::pair{0.35f, 0.78f}}) {
        if (InHeart(u, v, cu, cv, 0.14f)) return {230, 40, 90, 255};
    }
    return {250, 150, 190, 255};
}

// White cloth with faint stripes; the civilian's colour tints it.
glm::u8vec4 Clothes(float u, float /*v*/) {
    // Eight bands across the picture, each 8 pixels wide; the even ones are white.
    const bool stripe = static_cast<int>(u * 8.0f) % 2 == 0;
    return stripe ? glm::u8vec4{255, 255, 255, 255} : glm::u8vec4{225, 225, 225, 255};
}

glm::u8vec4 ClothesLove(float u, float v) {
    if (InHeart(u, v, 0.5f, 0.45f, 0.3f)) return {240, 60, 110, 255};
    return Clothes(u, v);
}

Painter Panel(glm::u8vec4 fill, glm::u8vec4 rim) {
    return [fill, rim](float u, float v) {
        // Distance to the nearest edge. At 64 pixels the rim is 4 wide: the fourth pixel's centre
        // is at 0.055, the fifth's at 0.07.
        const float edge = std::min(std::min(u, 1.0f - u), std::min(v, 1.0f - v));
        return edge < 0.06f ? rim : fill;
    };
}

}  // namespace

void AddRoadObjectPictures(engine::BitmapLibrary& library) {
    // Painted when first drawn: a headless run never does.
    const auto add = [&library](const std::string& name, Painter paint) {
        // The stored function owns its painter, since it runs after this call has returned. The
        // size given here has to match the bitmap that Paint makes.
        library.AddPainted(name, {kSize, kSize}, [paint = std::move(paint)] { return Paint(paint); });
    };
    add(Pictures::kGuardUniform, Uniform);
    add(Pictures::kGuardUniformLove, UniformLove);
    add(Pictures::kCivilClothes, Clothes);
    add(Pictures::kCivilClothesLove, ClothesLove);
    add(Pictures::kGatePanelGain, Panel({40, 120, 255, 255}, {170, 210, 255, 255}));
    add(Pictures::kGatePanelLoss, Panel({240, 50, 50, 255}, {255, 170, 170, 255}));
    add(Pictures::kGatePanelRandom, Panel({150, 70, 220, 255}, {215, 180, 255, 255}));
}

}  // namespace content
