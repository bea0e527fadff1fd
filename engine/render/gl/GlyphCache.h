#pragma once

#include "engine/render/Font.h"
#include "engine/render/gl/Texture.h"

#include <optional>
#include <string_view>
#include <unordered_map>

namespace engine::gl {

// Distance-field glyphs of one font, baked at a fixed size into the sprite atlas and scaled to
// any text size; baked again after the atlas was emptied.
class GlyphCache {
  public:
    static constexpr float kBakeSize = 48.0f;  // em square of the baked glyphs, pixels
    static constexpr int kSpread = 6;          // pixels of distance on each side of the outline

    struct Glyph {
        bool visible = false;
        AtlasRegion region;
        glm::vec2 offset{0.0f};  // pen position to the bitmap's top-left, baked pixels, y down
    };

    GlyphCache(const Font& font, SpriteAtlas& atlas) : m_font(&font), m_atlas(&atlas) {}

    const Font& GetFont() const { return *m_font; }
    const Glyph& Get(char32_t codepoint);
    // Bakes the glyphs of `codepoints` not baked yet side by side on a few threads (a screen's
    // first frame meets dozens at once, each a millisecond of work); Get then finds them.
    void Prepare(std::u32string_view codepoints);

  private:
    const Glyph& Store(char32_t codepoint, std::optional<Font::SdfGlyph> sdf);
    // Forgets every glyph when the atlas was emptied since they were placed.
    void FollowAtlas();

    const Font* m_font;
    SpriteAtlas* m_atlas;
    std::unordered_map<char32_t, Glyph> m_glyphs;
    std::uint64_t m_atlasGeneration = 0;
};

}  // namespace engine::gl
