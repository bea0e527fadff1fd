#pragma once

#include "engine/graphics/Bitmap.h"

#include <glm/vec2.hpp>

#include <memory>
#include <optional>
#include <string>

namespace engine {

// A TrueType face. Metrics are in font units; multiply by ScaleForSize for pixels.
class Font {
  public:
    // Null, with a logged reason, when the file is missing or not a font.
    static std::unique_ptr<Font> Load(const std::string& path);
    // The game's face found through fontconfig (bold or regular weight).
    static std::unique_ptr<Font> LoadDefault(bool bold);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Path() const { return m_path; }
    // Pixels per font unit for text whose em square is `size` pixels.
    float ScaleForSize(float size) const;
    float Ascent() const { return m_ascent; }
    float Descent() const { return m_descent; }  // negative: below the baseline
    float LineGap() const { return m_lineGap; }
    float LineHeight() const { return m_ascent - m_descent + m_lineGap; }

    bool HasGlyph(char32_t codepoint) const;
    float Advance(char32_t codepoint) const;
    float Kerning(char32_t left, char32_t right) const;

    // A glyph as a signed distance field: alpha 128 on the outline, rising inside, falling
    // outside over `spread` pixels. `offset` goes from the pen position on the baseline to
    // the bitmap's top-left corner, in pixels, y down. None for blank glyphs (spaces).
    struct SdfGlyph {
        Bitmap bitmap;
        glm::vec2 offset{0.0f};
    };
    std::optional<SdfGlyph> RenderSdf(char32_t codepoint, float emSize, int spread) const;

  private:
    struct Face;
    explicit Font(std::string path);

    std::string m_path;
    std::unique_ptr<Face> m_face;
    float m_ascent = 0.0f;
    float m_descent = 0.0f;
    float m_lineGap = 0.0f;
};

}  // namespace engine
