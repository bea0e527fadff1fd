/*
 * Reads a TrueType file through stb_truetype and answers questions about its glyphs. Load is the
 * way in: it fills the hidden Face with the file's bytes and stb's parsed view of them, then
 * copies the vertical metrics and the ASCII advances. The const queries that follow work on that
 * Face. Advances and kerning come back unscaled, while RenderSdf applies ScaleForSize itself and
 * returns pixels.
 */
#include "engine/render/Font.h"

#include "engine/core/Log.h"
#include "engine/render/FontLocator.h"

#include <stb_truetype.h>

#include <array>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {

// stbtt_fontinfo points into `data` rather than copying it, so the bytes must stay unchanged for
// as long as `info` is used.
struct Font::Face {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    float emScale = 1.0f;                   // font units per em, inverted
    std::array<float, 128> asciiAdvance{};  // the common case, looked up once
};

Font::Font(std::string path) : m_path(std::move(path)), m_face(std::make_unique<Face>()) {}

// Defined here because unique_ptr needs the complete Face to delete it.
Font::~Font() = default;

std::unique_ptr<Font> Font::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("Cannot open font '{}'", path);
        return nullptr;
    }
    // The constructor is private, which rules out make_unique.
    std::unique_ptr<Font> font(new Font(path));
    Face& face = *font->m_face;
    face.data.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    // Index 0 picks the first face of a font collection; a negative offset means the data is no
    // font.
    const int offset = stbtt_GetFontOffsetForIndex(face.data.data(), 0);
    if (offset < 0 || stbtt_InitFont(&face.info, face.data.data(), offset) == 0) {
        Log::Error("'{}' is not a TrueType font", path);
        return nullptr;
    }
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&face.info, &ascent, &descent, &lineGap);
    font->m_ascent = static_cast<float>(ascent);
    font->m_descent = static_cast<float>(descent);
    font->m_lineGap = static_cast<float>(lineGap);
    face.emScale = stbtt_ScaleForMappingEmToPixels(&face.info, 1.0f);
    for (char32_t c = 0; c < face.asciiAdvance.size(); ++c) {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&face.info, static_cast<int>(c), &advance, &bearing);
        face.asciiAdvance[c] = static_cast<float>(advance);
    }
    return font;
}

std::unique_ptr<Font> Font::LoadDefault(bool bold) {
    const std::optional<std::string> path = FindFontFile(DefaultFontFamilies(bold));
    return path ? Load(*path) : nullptr;
}

// With 1000 units per em, emScale is 0.001; size 20 gives 0.02, so an advance of 600 units becomes
// 12 pixels.
float Font::ScaleForSize(float size) const {
    return m_face->emScale * size;
}

// Glyph index 0 is the font's missing-glyph shape.
bool Font::HasGlyph(char32_t codepoint) const {
    return stbtt_FindGlyphIndex(&m_face->info, static_cast<int>(codepoint)) != 0;
}

float Font::Advance(char32_t codepoint) const {
    // Codepoints 0 to 127 come from the table; from 128 on the font is asked each time.
    if (codepoint < m_face->asciiAdvance.size()) return m_face->asciiAdvance[codepoint];
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&m_face->info, static_cast<int>(codepoint), &advance, &bearing);
    return static_cast<float>(advance);
}

float Font::Kerning(char32_t left, char32_t right) const {
    return static_cast<float>(
        stbtt_GetCodepointKernAdvance(&m_face->info, static_cast<int>(left), static_cast<int>(right)));
}

std::optional<Font::SdfGlyph> Font::RenderSdf(char32_t codepoint, float emSize, int spread) const {
    int width = 0, height = 0, xoff = 0, yoff = 0;
    // Spreads alpha 128 over `spread` pixels, which must be above 0. With a spread of 8 a pixel is
    // worth 16: 3 pixels inside gives 176, 8 pixels outside gives 0. The same spread is passed as
    // padding, so the falloff fits in the bitmap.
    const float pixelDistanceScale = 128.0f / static_cast<float>(spread);
    unsigned char* sdf =
        stbtt_GetCodepointSDF(&m_face->info, ScaleForSize(emSize), static_cast<int>(codepoint), spread, 128,
                              pixelDistanceScale, &width, &height, &xoff, &yoff);
    if (sdf == nullptr) return std::nullopt;
    SdfGlyph glyph{Bitmap(width, height, {255, 255, 255, 0}), glm::vec2(xoff, yoff)};
    // The bitmap starts white and fully transparent; the distance goes into the fourth byte of
    // each pixel.
    for (int i = 0; i < width * height; ++i) glyph.bitmap.rgba[static_cast<std::size_t>(i) * 4 + 3] = sdf[i];
    stbtt_FreeSDF(sdf, nullptr);
    return glyph;
}

}  // namespace engine
