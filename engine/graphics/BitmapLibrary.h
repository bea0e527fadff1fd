#pragma once

#include "engine/graphics/Bitmap.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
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

// Paints a picture of a size known beforehand.
using BitmapPainter = std::function<Bitmap()>;

// The pictures the renderer can draw, loaded from PNG files or generated in code.
class BitmapLibrary {
  public:
    BitmapLibrary();

    // Replaces any picture of the same name.
    void Add(const std::string& name, Bitmap image);
    // A picture painted the first time it is looked up. Runs that never draw it (headless ones)
    // still know its size and never pay for the paint.
    void AddPainted(const std::string& name, glm::ivec2 size, BitmapPainter paint);
    Result<void> LoadPng(const std::string& name, const std::string& path);
    // Every .png file of a folder, named by its file name without the extension; each that cannot be
    // loaded is logged.
    int LoadFolder(const std::string& folder);

    // Paints the picture first when it was added by AddPainted and not drawn yet (or let go).
    const NamedBitmap* Find(std::string_view name) const;
    // The version of the picture of that name, without painting it; none for an unknown name.
    std::optional<std::uint64_t> VersionOf(std::string_view name) const;
    // Lets a painted picture's pixels go once the renderer holds its own copy, unless someone
    // else still holds them; the next Find paints it again, as the same version. Pictures added
    // whole are kept: nothing could paint them again.
    void Release(std::string_view name) const;
    // Tells the UI every picture's pixel size, for images' native size.
    void ExportSizes(SpriteRegistry& registry) const;
    bool Contains(std::string_view name) const { return m_images.find(name) != m_images.end(); }

    // Always present: a white pixel block (plain rectangles) and a soft round disc
    // (blob shadows, default particles).
    static constexpr std::string_view kWhite = "White";
    static constexpr std::string_view kSoftDisc = "SoftDisc";

  private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct Entry {
        glm::ivec2 size{0};
        BitmapPainter paint;  // empty for a picture added whole
        NamedBitmap named;
    };

    // Mutable: painting on lookup changes no picture anyone has seen.
    mutable std::unordered_map<std::string, Entry, Hash, std::equal_to<>> m_images;
    std::uint64_t m_nextVersion = 1;
};

}  // namespace engine
