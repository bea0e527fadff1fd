/*
 * Turns UTF-8 text into glyph positions in a box whose y runs upwards. The text is decoded, split
 * at newlines, wrapped into lines and placed as a block by the style's alignment. Lines are
 * measured in font units and scaled only when placed, so the box width is divided by the scale
 * before wrapping. Wrapping, Width and the pen in LayoutText all add up advances and kerning, and
 * they must agree or lines would miss their alignment.
 */
#include "engine/render/TextLayout.h"

#include "engine/render/Font.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// A no-break space doesn't count, so lines don't break at it.
bool IsBlank(char32_t c) {
    return c == U' ' || c == U'\t';
}

struct Line {
    std::size_t begin;
    std::size_t end;  // trailing blanks excluded
    float width;      // font units
};

// Holds the font and the text by reference, so both must outlive it.
class LineBreaker {
  public:
    LineBreaker(const Font& font, const std::u32string& text, float maxWidth)
        : m_font(font), m_text(text), m_maxWidth(maxWidth) {}

    std::vector<Line> Break() {
        std::vector<Line> lines;
        std::size_t start = 0;
        // The comparison includes the end so that a final newline yields an empty last line: "a\n"
        // gives two lines.
        while (start <= m_text.size()) {
            const std::size_t newline = m_text.find(U'\n', start);
            const std::size_t stop = newline == std::u32string::npos ? m_text.size() : newline;
            BreakParagraph(start, stop, lines);
            if (newline == std::u32string::npos) break;
            start = newline + 1;
        }
        return lines;
    }

    float Width(std::size_t begin, std::size_t end) const {
        float width = 0.0f;
        for (std::size_t i = begin; i < end; ++i) {
            width += m_font.Advance(m_text[i]);
            if (i + 1 < end) width += m_font.Kerning(m_text[i], m_text[i + 1]);
        }
        return width;
    }

  private:
    std::size_t TrimEnd(std::size_t begin, std::size_t end) const {
        while (end > begin && IsBlank(m_text[end - 1])) --end;
        return end;
    }

    void Emit(std::size_t begin, std::size_t end, std::vector<Line>& lines) const {
        end = TrimEnd(begin, end);
        lines.push_back({begin, end, Width(begin, end)});
    }

    // Greedy: a line takes characters until the next one would pass the width, then breaks
    // after its last blank, or before that character when the line has no blank.
    void BreakParagraph(std::size_t begin, std::size_t end, std::vector<Line>& lines) const {
        std::size_t lineStart = begin;
        while (true) {
            std::size_t lastBreak = std::u32string::npos;
            float width = 0.0f;
            std::size_t i = lineStart;
            for (; i < end; ++i) {
                const char32_t c = m_text[i];
                const float advance =
                    m_font.Advance(c) + (i > lineStart ? m_font.Kerning(m_text[i - 1], c) : 0.0f);
                // Blanks may run past the width, since Emit trims them. The first character is
                // taken however wide it is, so each line moves forward and the loop ends.
                if (!IsBlank(c) && width + advance > m_maxWidth && i > lineStart) break;
                if (IsBlank(c)) lastBreak = i + 1;
                width += advance;
            }
            if (i == end) {
                Emit(lineStart, end, lines);
                return;
            }
            // With a width of 5 and characters of 1, "ab cdef" stops at "e" and is cut after the
            // blank, giving "ab" and "cdef".
            const std::size_t cut = lastBreak != std::u32string::npos ? lastBreak : i;
            Emit(lineStart, cut, lines);
            lineStart = cut;
            while (lineStart < end && IsBlank(m_text[lineStart])) ++lineStart;
            if (lineStart == end) return;
        }
    }

    const Font& m_font;
    const std::u32string& m_text;
    float m_maxWidth;
};

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        // A stray continuation byte, or a sequence that runs past the end, costs one byte and
        // gives one replacement character.
        if (length == 0 || i + length > text.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The shift keeps just the lead byte's payload: for the three bytes E2 82 AC, 0x7F >> 3 is
        // 0x0F, leaving 2, and the other two bring it to 0x20AC.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = valid && (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        out.push_back(valid ? c : kReplacement);
        // After a bad sequence only its lead byte is skipped, so a good character right behind it
        // isn't lost.
        i += valid ? length : 1;
    }
    return out;
}

TextLayout LayoutText(const Font& font, std::string_view utf8, glm::vec2 boxSize, const TextStyle& style) {
    TextLayout layout;
    const std::u32string text = DecodeUtf8(utf8);
    layout.scale = font.ScaleForSize(style.size);
    // Also keeps a scale of zero out of the division below.
    if (text.empty() || layout.scale <= 0.0f) return layout;

    // With an infinite width only newlines end a line.
    const float maxWidth = style.wrap ? boxSize.x / layout.scale : std::numeric_limits<float>::infinity();
    LineBreaker breaker(font, text, maxWidth);
    const std::vector<Line> lines = breaker.Break();
    layout.lineCount = static_cast<int>(lines.size());

    const int column = static_cast<int>(style.alignment) % 3;  // 0 left, 1 centre, 2 right
    // Alignments count along rows of three: 5 is column 2, row 1, the middle right.
    const int row = static_cast<int>(style.alignment) / 3;     // 0 upper, 1 middle, 2 lower
    const float lineHeight = font.LineHeight() * layout.scale * style.lineSpacing;
    const float glyphHeight = (font.Ascent() - font.Descent()) * layout.scale;
    const float blockHeight = lineHeight * static_cast<float>(lines.size() - 1) + glyphHeight;
    // In a box 100 high, a centred block of 58 has its top at 79 and its bottom at 21.
    const float blockTop = row == 0 ? boxSize.y : row == 1 ? (boxSize.y + blockHeight) * 0.5f : blockHeight;

    // The horizontal span starts inside out, from the right edge to the left, so that the lines
    // below set its real ends.
    layout.blockMin = glm::vec2(boxSize.x, blockTop - blockHeight);
    layout.blockMax = glm::vec2(0.0f, blockTop);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const Line& line = lines[n];
        const float width = line.width * layout.scale;
        const float x = column == 0 ? 0.0f : column == 1 ? (boxSize.x - width) * 0.5f : boxSize.x - width;
        const float baseline = blockTop - font.Ascent() * layout.scale - lineHeight * static_cast<float>(n);
        layout.blockMin.x = std::min(layout.blockMin.x, x);
        layout.blockMax.x = std::max(layout.blockMax.x, x + width);
        float pen = 0.0f;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            // Blanks get no glyph but still move the pen.
            if (!IsBlank(text[i])) layout.glyphs.push_back({text[i], {x + pen * layout.scale, baseline}});
            pen += font.Advance(text[i]);
            if (i + 1 < line.end) pen += font.Kerning(text[i], text[i + 1]);
        }
    }
    return layout;
}

}  // namespace engine
