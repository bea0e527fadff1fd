/*
 * Paints flat two-dimensional pictures of character looks into bitmaps, pixel by pixel. Painter
 * offers soft-edged ellipses and rectangles that both go through one blending fill, and Figure
 * layers them into a head and shoulders scaled by the head radius. The picture functions paint a
 * pale background, then the figures, and darken the result last if a silhouette is wanted. Order
 * matters throughout, as later shapes cover earlier ones.
 */
#include "content/characters/CharacterPortraits.h"

#include "engine/graphics/BitmapLibrary.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>

namespace content {
namespace {

using Hair = CharacterLook::Hair;
using Hat = CharacterLook::Hat;

// Paints anti-aliased shapes over a picture (y grows downwards), blending by alpha.
class Painter {
  public:
    // The bitmap is borrowed and painted in place, so it must outlive the painter.
    explicit Painter(engine::Bitmap& image) : m_image(image) {}

    // Both radii must be above zero, since the offset is divided by them. With radii of 64 the
    // value is 64.5 at the centre, 0.5 on the rim and 0 half a pixel outside; Fill clamps it to
    // 0..1.
    void Ellipse(glm::vec2 centre, glm::vec2 radii, glm::vec4 colour) {
        Fill(centre - radii, centre + radii, colour, [&](glm::vec2 p) {
            const glm::vec2 q = (p - centre) / radii;
            // Distance to the rim in pixels, roughly: one pixel of soft edge.
            return (1.0f - glm::length(q)) * std::min(radii.x, radii.y) + 0.5f;
        });
    }
    // Coverage is the distance to the nearest edge plus a half, so `from` must be the upper left
    // corner. An edge at 8 is crisp, as pixel 8 has its centre at 8.5 and gets 1; an edge at 8.5
    // gives that pixel one half.
    void Rect(glm::vec2 from, glm::vec2 to, glm::vec4 colour) {
        Fill(from, to, colour, [&](glm::vec2 p) {
            return std::min({p.x - from.x, to.x - p.x, p.y - from.y, to.y - p.y}) + 0.5f;
        });
    }
    // Everything painted so far, darkened to a silhouette.
    void Darken() {
        // Works on whatever is in the bitmap, so it has to come after the last shape. White turns
        // into (51, 51, 42), slightly warm because blue is divided by 6; alpha is kept, so the
        // outline stays as it was.
        for (int y = 0; y < m_image.height; ++y) {
            for (int x = 0; x < m_image.width; ++x) {
                glm::u8vec4 p = m_image.Pixel(x, y);
                m_image.SetPixel(x, y, {p.r / 5, p.g / 5, p.b / 6, p.a});
            }
        }
    }

  private:
    template <typename Coverage>
    void Fill(glm::vec2 from, glm::vec2 to, glm::vec4 colour, Coverage coverage) {
        // The box is clipped to the bitmap, so shapes may run over the border. One that lies
        // wholly outside gives an empty range and paints nothing.
        const int x0 = std::max(0, static_cast<int>(std::floor(from.x)));
        const int y0 = std::max(0, static_cast<int>(std::floor(from.y)));
        const int x1 = std::min(m_image.width - 1, static_cast<int>(std::ceil(to.x)));
        const int y1 = std::min(m_image.height - 1, static_cast<int>(std::ceil(to.y)));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                // Coverage is sampled at the pixel's centre, hence the added half.
                const float a = std::clamp(coverage(glm::vec2(x + 0.5f, y + 0.5f)), 0.0f, 1.0f) * colour.a;
                if (a <= 0.0f) continue;
                const glm::vec4 under = glm::vec4(m_image.Pixel(x, y)) / 255.0f;
                // Source-over blending with colour not premultiplied by alpha. Half-covered paint
                // over an opaque pixel gives the average of both at alpha 1; over a fully
                // transparent pixel it keeps its own colour at alpha 0.5, because the sum is
                // divided by outA.
                const float outA = a + under.a * (1.0f - a);
                const glm::vec3 rgb =
                    outA > 0.0f ? (glm::vec3(colour) * a + glm::vec3(under) * under.a * (1.0f - a)) / outA
                                : glm::vec3(0.0f);
                m_image.SetPixel(x, y, glm::u8vec4(glm::round(glm::vec4(rgb, outA) * 255.0f)));
            }
        }
    }

    engine::Bitmap& m_image;
};

// A head and shoulders with its head at `centre`, head radius `r`.
void Figure(Painter& paint, const CharacterLook& look, glm::vec2 centre, float r) {
    // Offsets are in head radii with y downwards, so negative y is above the head's centre. Shapes
    // go from back to front.
    const glm::vec4 ink{0.08f, 0.08f, 0.1f, 1.0f};
    // The long hair behind the head goes first, so the outfit and face cover its middle; its top
    // is painted with the other hair below.
    if (look.hair == Hair::longHair)
        paint.Ellipse(centre + glm::vec2(0, 0.45f * r), {1.1f * r, 1.35f * r}, look.hairColor);
    // Only the shoulders follow build; the head keeps its size.
    paint.Ellipse(centre + glm::vec2(0, 2.0f * r), {1.75f * r * look.build, 1.2f * r}, look.outfit);
    paint.Rect(centre + glm::vec2(-0.9f * r, 1.05f * r), centre + glm::vec2(0.9f * r, 1.25f * r),
               look.accent);
    paint.Ellipse(centre, glm::vec2(r), look.skin);
    for (const float side : {-0.38f, 0.38f})
        paint.Ellipse(centre + glm::vec2(side * r, 0.05f * r), glm::vec2(0.13f * r), ink);
    // The band reaches from -0.18 to 0.25 radii and the eyes from -0.08 to 0.18, so they vanish
    // into it in the same ink.
    if (look.mask)
        paint.Rect(centre + glm::vec2(-1.0f * r, -0.18f * r), centre + glm::vec2(1.0f * r, 0.25f * r), ink);
    switch (look.hair) {
        case Hair::none:
            break;
        case Hair::shortCut:
        case Hair::longHair:
            paint.Ellipse(centre + glm::vec2(0, -0.55f * r), {1.05f * r, 0.6f * r}, look.hairColor);
            break;
        case Hair::bun:
            paint.Ellipse(centre + glm::vec2(0, -0.55f * r), {1.05f * r, 0.6f * r}, look.hairColor);
            paint.Ellipse(centre + glm::vec2(0, -1.2f * r), glm::vec2(0.45f * r), look.hairColor);
            break;
        case Hair::ponytail:
            paint.Ellipse(centre + glm::vec2(0, -0.55f * r), {1.05f * r, 0.6f * r}, look.hairColor);
            // Set to one side, since a tail straight behind the head would be hidden from the
            // front.
            paint.Ellipse(centre + glm::vec2(1.05f * r, 0.1f * r), {0.3f * r, 0.75f * r}, look.hairColor);
            break;
    }
    switch (look.hat) {
        case Hat::none:
            break;
        case Hat::beanie:
            paint.Ellipse(centre + glm::vec2(0, -0.55f * r), {1.1f * r, 0.75f * r}, look.hatColor);
            paint.Rect(centre + glm::vec2(-1.1f * r, -0.45f * r), centre + glm::vec2(1.1f * r, -0.2f * r),
                       look.hatColor);
            break;
        case Hat::cap:
            paint.Ellipse(centre + glm::vec2(0, -0.6f * r), {1.05f * r, 0.6f * r}, look.hatColor);
            paint.Rect(centre + glm::vec2(-0.2f * r, -0.42f * r), centre + glm::vec2(1.5f * r, -0.25f * r),
                       look.hatColor);
            break;
        case Hat::topHat:
            paint.Rect(centre + glm::vec2(-1.3f * r, -0.85f * r), centre + glm::vec2(1.3f * r, -0.65f * r),
                       look.hatColor);
            // The tallest hat, ending two radii above the head's centre. In a round portrait that
            // is 0.45 - 0.44 = 0.01 of the size, just inside the picture.
            paint.Rect(centre + glm::vec2(-0.8f * r, -2.0f * r), centre + glm::vec2(0.8f * r, -0.8f * r),
                       look.hatColor);
            break;
        case Hat::crown:
            paint.Rect(centre + glm::vec2(-0.8f * r, -1.25f * r), centre + glm::vec2(0.8f * r, -0.75f * r),
                       look.hatColor);
            for (const float x : {-0.6f, 0.0f, 0.6f}) {
                paint.Ellipse(centre + glm::vec2(x * r, -1.35f * r), glm::vec2(0.2f * r), look.accent);
            }
            break;
        case Hat::tiara:
            paint.Rect(centre + glm::vec2(-0.7f * r, -0.95f * r), centre + glm::vec2(0.7f * r, -0.8f * r),
                       look.hatColor);
            paint.Ellipse(centre + glm::vec2(0, -1.05f * r), glm::vec2(0.22f * r), look.accent);
            break;
    }
}

// Moves each channel 55% of the way to white and makes the result opaque: 0.2 becomes 0.2 * 0.45 +
// 0.55 = 0.64. The background thus matches the outfit yet stands apart from it.
glm::vec4 Lighter(const glm::vec4& c) {
    return glm::vec4(glm::mix(glm::vec3(c), glm::vec3(1.0f), 0.55f), 1.0f);
}

}  // namespace

// Everything scales with `size`. At 256 the disc has a radius of about 123 and the head one of
// about 56. The shoulders reach 1.15 times the size and are cut off by the lower border.
engine::Bitmap PortraitBitmap(const CharacterLook& look, int size, bool dark) {
    engine::Bitmap image(size, size);
    Painter paint(image);
    const float s = static_cast<float>(size);
    paint.Ellipse(glm::vec2(s * 0.5f), glm::vec2(s * 0.48f), Lighter(look.outfit));
    Figure(paint, look, {s * 0.5f, s * 0.45f}, s * 0.22f);
    if (dark) paint.Darken();
    return image;
}

engine::Bitmap CouplePicture(const CharacterLook& thief, const CharacterLook& beauty, bool dark) {
    engine::Bitmap image(kCouplePictureWidth, kCouplePictureHeight);
    Painter paint(image);
    paint.Rect({8.0f, 8.0f}, {504.0f, 376.0f}, Lighter(beauty.outfit));
    Figure(paint, thief, {170.0f, 170.0f}, 64.0f);
    // The heads sit 86 pixels either side of the middle. At build 1 the shoulders are 112 pixels
    // wide on each side and overlap there, so the beauty, painted second, is in front.
    Figure(paint, beauty, {342.0f, 170.0f}, 64.0f);
    if (dark) paint.Darken();
    return image;
}

void AddPortrait(engine::BitmapLibrary& library, const std::string& name, const CharacterLook& look, int size,
                 bool dark) {
    // The painter runs later, so it holds its own copy of the look; the size is given up front and
    // must match what is painted.
    library.AddPainted(name, {size, size}, [look, size, dark] { return PortraitBitmap(look, size, dark); });
}

}  // namespace content
