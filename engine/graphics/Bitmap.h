#pragma once

#include "engine/core/Result.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// An RGBA8 picture, rows from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Bitmap() = default;
    Bitmap(int w, int h, glm::u8vec4 fill = {0, 0, 0, 0});

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    glm::u8vec4 Pixel(int x, int y) const;
    void SetPixel(int x, int y, glm::u8vec4 color);
    void FlipRows();

    // Fails with the reason when the file is missing or not an image.
    static Result<Bitmap> LoadPng(const std::string& path);
    bool SavePng(const std::string& path) const;
};

}  // namespace engine
