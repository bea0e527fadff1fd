#pragma once

#include "engine/ui/TextAlignment.h"

#include <glm/vec2.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Font;

struct TextStyle {
    float size = 40.0f;  // em square, in the box's units
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool wrap = true;  // break lines at spaces (or inside a word too long for a line)
    float lineSpacing = 1.0f;
};

// A glyph's pen position on its baseline, in box units from the box's lower-left corner.
struct PlacedGlyph {
    char32_t codepoint;
    glm::vec2 pen;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  // blanks left out
    float scale = 1.0f;               // box units per font unit
    int lineCount = 0;
    glm::vec2 blockMin{0.0f};  // the laid-out lines' bounds (line boxes, not ink)
    glm::vec2 blockMax{0.0f};
};

// Invalid bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

// Lines broken to the box's width when wrapping ("\n" always breaks), aligned in the box;
// text may overflow a box too small for it.
TextLayout LayoutText(const Font& font, std::string_view utf8, glm::vec2 boxSize, const TextStyle& style);

}  // namespace engine
