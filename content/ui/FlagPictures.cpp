/*
 * Paints a set of small flags from a table of layouts and colours. FlagPictureNames derives each
 * name from the table index, and AddFlagPictures registers a painter under that name, which asks
 * FlagColor for each pixel. The table's order therefore decides which flag a name shows: adding at
 * the end keeps the existing names, while reordering changes their pictures.
 */
#include "content/ui/FlagPictures.h"

#include "engine/graphics/BitmapLibrary.h"

#include <glm/glm.hpp>

#include <array>

namespace content {
namespace {

enum class Layout { Vertical, Horizontal, Disc, Cross };

struct FlagDesign {
    Layout layout;
    // Stripes use all three colours in order, from the left or from the top. Disc and Cross read
    // only the first as background and the second as the figure.
    std::array<glm::u8vec4, 3> colors;
};

constexpr glm::u8vec4 kWhite{250, 250, 250, 255};
constexpr glm::u8vec4 kRed{214, 40, 52, 255};
constexpr glm::u8vec4 kBlue{30, 70, 170, 255};
constexpr glm::u8vec4 kGreen{20, 140, 70, 255};
constexpr glm::u8vec4 kYellow{250, 205, 30, 255};
constexpr glm::u8vec4 kBlack{25, 25, 25, 255};
constexpr glm::u8vec4 kSky{110, 170, 230, 255};

const std::array<FlagDesign, 10> kFlags = {{
    {Layout::Vertical, {kBlue, kWhite, kRed}},
    {Layout::Vertical, {kGreen, kWhite, kRed}},
    {Layout::Horizontal, {kBlack, kRed, kYellow}},
    {Layout::Horizontal, {kWhite, kBlue, kRed}},
    {Layout::Horizontal, {kSky, kWhite, kSky}},
    {Layout::Horizontal, {kRed, kYellow, kRed}},
    {Layout::Disc, {kWhite, kRed, kWhite}},
    {Layout::Disc, {kGreen, kYellow, kGreen}},
    {Layout::Cross, {kRed, kWhite, kRed}},
    {Layout::Cross, {kBlue, kYellow, kBlue}},
}};

glm::u8vec4 FlagColor(const FlagDesign& flag, float u, float v) {
    switch (flag.layout) {
        case Layout::Vertical:
            // The cap keeps the index in range: u = 0.5 gives 1.5 and so stripe 1, while u = 1
            // would give 3, past the last colour, without it.
            return flag.colors[static_cast<std::size_t>(glm::min(u * 3.0f, 2.0f))];
        case Layout::Horizontal:
            return flag.colors[static_cast<std::size_t>(glm::min(v * 3.0f, 2.0f))];
        case Layout::Disc:
            // The factor 1.5 is the picture's 48 to 32 ratio and keeps the disc round. Its radius
            // of 0.3 is measured in heights, about 9.6 pixels.
            return glm::length(glm::vec2((u - 0.5f) * 1.5f, v - 0.5f)) < 0.3f ? flag.colors[1]
                                                                              : flag.colors[0];
        case Layout::Cross:
            // The upright stands left of the middle. Its 0.16 of the width and the bar's 0.2 of
            // the height come to about 7.7 and 6.4 pixels, so the arms look similar in thickness.
            return (std::abs(u - 0.36f) < 0.08f || std::abs(v - 0.5f) < 0.1f) ? flag.colors[1]
                                                                              : flag.colors[0];
    }
    return flag.colors[0];
}

}  // namespace

std::vector<std::string> FlagPictureNames() {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < kFlags.size(); ++i) names.push_back("flag_" + std::to_string(i));
    return names;
}

void AddFlagPictures(engine::BitmapLibrary& library) {
    constexpr int kWidth = 48, kHeight = 32;
    const std::vector<std::string> names = FlagPictureNames();
    for (std::size_t i = 0; i < kFlags.size(); ++i) {
        // The table entry can be captured by reference because kFlags lasts as long as the
        // program, however late the painter runs.
        library.AddPainted(names[i], {kWidth, kHeight}, [&flag = kFlags[i]] {
            engine::Bitmap bitmap(kWidth, kHeight);
            for (int y = 0; y < kHeight; ++y) {
                for (int x = 0; x < kWidth; ++x) {
                    const float u = (static_cast<float>(x) + 0.5f) / kWidth;
                    const float v = (static_cast<float>(y) + 0.5f) / kHeight;
                    bitmap.SetPixel(x, y, FlagColor(flag, u, v));
                }
            }
            return bitmap;
        });
    }
}

}  // namespace content
