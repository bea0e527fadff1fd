/*
 * Holds an uncompressed picture in one tightly packed byte vector, four bytes a pixel, and moves
 * it to and from PNG files through stb. Pixel access, row flips and saving share one layout, (y *
 * width + x) * 4, so width, height and the vector's size must change together.
 */
#include "engine/graphics/Bitmap.h"

#include "engine/core/Log.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>

namespace engine {

// Negative sizes become 0, which leaves an empty vector.
Bitmap::Bitmap(int w, int h, glm::u8vec4 fill) : width(std::max(w, 0)), height(std::max(h, 0)) {
    rgba.resize(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) std::memcpy(&rgba[i], &fill, 4);
}

glm::u8vec4 Bitmap::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    // At width 4, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Bitmap::SetPixel(int x, int y, glm::u8vec4 color) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::memcpy(&rgba[(static_cast<std::size_t>(y) * width + x) * 4], &color, 4);
}

void Bitmap::FlipRows() {
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    // With an odd height the middle row stays put.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(rgba.begin() + top * stride, rgba.begin() + (top + 1) * stride,
                         rgba.begin() + bottom * stride);
    }
}

Result<Bitmap> Bitmap::LoadPng(const std::string& path) {
    int w = 0, h = 0, channels = 0;
    // Asking for 4 channels makes stb expand RGB or grey files, so the copy below can count on w *
    // h * 4 bytes.
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (data == nullptr) return Fail(fmt::format("Cannot load image '{}': {}", path, stbi_failure_reason()));
    Bitmap image;
    image.width = w;
    image.height = h;
    image.rgba.assign(data, data + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(data);
    return image;
}

bool Bitmap::SavePng(const std::string& path) const {
    if (IsEmpty()) {
        Log::Error("Cannot write an empty image to '{}'", path);
        return false;
    }
    if (stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) == 0) {
        Log::Error("Cannot write image '{}'", path);
        return false;
    }
    return true;
}

}  // namespace engine
