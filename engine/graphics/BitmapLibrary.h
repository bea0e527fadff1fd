#pragma once

#include "engine/graphics/Bitmap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class SpriteRegistry;

// A picture known by name: a material's texture or a UI sprite.
struct NamedBitmap {
    std::shared_ptr<const Bitmap> bitmap;
    std::uint64_t version = 0;  // changes when the name gets a new picture
};

// The pictures the renderer can draw, loaded from PNG files or generated in code.
class BitmapLibrary {
  public:
    BitmapLibrary();

    // Replaces any picture of the same name.
    void Add(const std::string& name, Bitmap image);
    Result<void> LoadPng(const std::string& name, const std::string& path);
    // Every .png file of a folder, named by its file name without the extension; each that cannot be
    // loaded is logged.
    int LoadFolder(const std::string& folder);

    const NamedBitmap* Find(std::string_view name) const;
    // Tells the UI every picture's pixel size, for images' native size.
    void ExportSizes(SpriteRegistry& registry) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }

    // Always present: a white pixel block (plain rectangles) and a soft round disc
    // (blob shadows, default particles).
    static constexpr std::string_view kWhite = "White";
    static constexpr std::string_view kSoftDisc = "SoftDisc";

  private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, NamedBitmap, Hash, std::equal_to<>> m_images;
    std::uint64_t m_nextVersion = 1;
};

}  // namespace engine
