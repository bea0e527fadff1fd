#pragma once

#include "engine/graphics/BitmapLibrary.h"
#include "engine/render/gl/Texture.h"

#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine::gl {

// The GPU side of the image library: whole repeating textures for materials, atlas regions
// for sprites. Both are made on first use and remade when the library's picture changes.
// Once uploaded, a painted picture's pixels are let go in the library (painted again when the
// atlas is packed again): the GPU copy is the one drawn.
class NamedTextures {
  public:
    explicit NamedTextures(const BitmapLibrary& library) : m_library(&library) {}

    // Null for a name the library does not know (logged once per name).
    const Texture* MaterialTexture(std::string_view name);
    const AtlasRegion* Sprite(std::string_view name);
    // Pictures and glyphs share it, so a screen draws from few textures.
    SpriteAtlas& Atlas() { return m_atlas; }

    // Before a frame. Every screen seen adds its pictures to the atlas, so over a long run the
    // pages would pile up: once a picture would take them over `pictureBudgetBytes`, they are
    // all dropped (in the middle of a frame too: a new screen packs into the room the last one
    // held, not on top of it), and the next frame packs what it draws again from empty. That
    // frame measures what a frame needs, unbounded: a need over the budget raises the room to it
    // and one shared page more, so the frames of one screen never repack one after another.
    void BeginFrame(std::size_t pictureBudgetBytes);

  private:
    template <typename T>
    struct Cached {
        T value;
        std::uint64_t version;
    };
    // Without painting: a picture cached at its version is not painted again.
    std::optional<std::uint64_t> Version(std::string_view name);
    // Forgets every region when the atlas was emptied since they were placed.
    void FollowAtlas();

    const BitmapLibrary* m_library;
    SpriteAtlas m_atlas;
    bool m_repacked = false;                // the atlas was emptied before the last frame
    std::size_t m_oneFrameBytes = 0;        // what the frame after the last repack packed
    std::uint64_t m_frameGeneration = 0;    // the atlas's at the start of the last frame
    std::uint64_t m_spritesGeneration = 0;  // the atlas's when m_sprites was filled
    std::unordered_map<std::string, Cached<std::unique_ptr<Texture>>> m_textures;
    std::unordered_map<std::string, Cached<AtlasRegion>> m_sprites;
    std::set<std::string, std::less<>> m_reported;
};

}  // namespace engine::gl
