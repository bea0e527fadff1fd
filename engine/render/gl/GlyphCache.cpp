#include "engine/render/gl/GlyphCache.h"

namespace engine::gl {

const GlyphCache::Glyph& GlyphCache::Get(char32_t codepoint) {
    auto it = m_glyphs.find(codepoint);
    if (it != m_glyphs.end()) return it->second;
    Glyph glyph;
    if (auto sdf = m_font->RenderSdf(codepoint, kBakeSize, kSpread)) {
        if (auto region = m_atlas->Insert(sdf->bitmap)) {
            glyph.visible = true;
            glyph.region = *region;
            glyph.offset = sdf->offset;
        }
    }
    return m_glyphs.emplace(codepoint, glyph).first->second;
}

}  // namespace engine::gl
