/*
 * Checks UTF-8 decoding, text layout against an installed font, and how font loading fails. The
 * layout tests share a fixture that loads the font anew before each test and skips the test when
 * there is none. They assert relations between pen positions, advances and block edges, not exact
 * coordinates, so they hold for whichever face was loaded. Box coordinates start at the lower left
 * with y growing upward, so later lines have smaller baselines.
 */
#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/FontLocator.h"
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

using namespace engine;

TEST(RenderUtf8, DecodesMultiByteAndReplacesInvalidBytes) {
    struct Case {
        std::string text;
        std::u32string expect;
    };
    // Some literals are split because a hex escape takes in every hex digit after it: "\xAC5"
    // would be one oversized escape, not the byte AC and then '5'.
    const Case cases[] = {
        {"Az", U"Az"},
        {"\xC3\xBC", U"\u00FC"},  // ü
        {"\xE2\x82\xAC"
         "5",
         U"\u20AC"
         "5"},                                // €5
        {"\xF0\x9F\x98\x80", U"\U0001F600"},  // four bytes
        {"a\xFF"
         "b",
         U"a\uFFFD"
         "b"},  // not a lead byte
        {"\xE2\x82"
         "x",
         U"\uFFFD\uFFFDx"},   // cut short: each stray byte replaced
        {"\xC3", U"\uFFFD"},  // truncated at the end
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.text), c.expect) << c.text;
}

class RenderText : public ::testing::Test {
  protected:
    void SetUp() override {
        font = Font::LoadDefault(true);
        // Skipping here also keeps the test body from running, so the tests dereference font
        // without a null check.
        if (!font) GTEST_SKIP() << "no font installed (fonts-comfortaa or DejaVu)";
    }

    // Right edge of a glyph's advance, in box units.
    float GlyphEnd(const TextLayout& layout, const PlacedGlyph& glyph) const {
        return glyph.pen.x + font->Advance(glyph.codepoint) * layout.scale;
    }

    // Collects one y per line by comparing each glyph with the last baseline only, so it relies on
    // glyphs arriving line by line. An empty line has no glyph and adds no entry.
    std::vector<float> Baselines(const TextLayout& layout) const {
        std::vector<float> lines;
        for (const PlacedGlyph& g : layout.glyphs) {
            if (lines.empty() || std::abs(lines.back() - g.pen.y) > 0.01f) lines.push_back(g.pen.y);
        }
        return lines;
    }

    std::unique_ptr<Font> font;
};

TEST_F(RenderText, DefaultFaceIsTheRoundedBoldOneWhenInstalled) {
    const auto comfortaa = FindFontFile({"Comfortaa:bold"});
    ASSERT_TRUE(std::filesystem::exists(font->Path()));
    // Without that face any default that loads is accepted, and only the checks below apply.
    if (comfortaa) {
        EXPECT_EQ(font->Path(), *comfortaa);
    }
    EXPECT_GT(font->Ascent(), 0.0f);
    // Descent is signed: it lies below the baseline, hence negative.
    EXPECT_LT(font->Descent(), 0.0f);
    EXPECT_TRUE(font->HasGlyph(U'A'));
}

TEST_F(RenderText, WrapsAtSpacesToTheBoxWidth) {
    const TextStyle style{.size = 40.0f, .alignment = TextAlignment::UpperLeft};
    const glm::vec2 box(300, 400);
    const TextLayout layout = LayoutText(*font, "the thief and the beauty run side by side", box, style);
    EXPECT_GE(layout.lineCount, 3);
    // The two counts agree only because this text has no empty lines.
    EXPECT_EQ(static_cast<int>(Baselines(layout).size()), layout.lineCount);
    for (const PlacedGlyph& g : layout.glyphs) {
        EXPECT_NE(g.codepoint, U' ') << "blanks draw nothing";
        EXPECT_GE(g.pen.x, 0.0f);
        EXPECT_LE(GlyphEnd(layout, g), box.x + 0.01f);
    }
    // Words stay whole and none is lost: each line is a run of complete words.
    const std::vector<std::u32string> words{U"the", U"thief", U"and", U"the", U"beauty",
                                            U"run", U"side",  U"by",  U"side"};
    std::vector<std::u32string> lines;
    // Starts above any real baseline so that the first glyph opens a line; otherwise lines.back()
    // would be called on an empty vector.
    float lastBaseline = 1e9f;
    for (const PlacedGlyph& g : layout.glyphs) {
        if (g.pen.y < lastBaseline - 0.01f) lines.emplace_back();
        lines.back().push_back(g.codepoint);
        lastBaseline = g.pen.y;
    }
    std::size_t word = 0;
    for (const std::u32string& line : lines) {
        // Blanks yield no glyphs, so words are joined without them. For the line "thethief" (8
        // characters) the loop adds "the" (3), then "thief" (8) and stops. A word split across
        // lines would overshoot and fail the comparison.
        std::u32string whole;
        while (whole.size() < line.size() && word < words.size()) whole += words[word++];
        EXPECT_EQ(whole, line);
    }
    EXPECT_EQ(word, words.size());

    // A word longer than the box breaks inside; no wrapping keeps one long line.
    const TextLayout longWord = LayoutText(*font, "WWWWWWWWWWWWWWWW", {200, 400}, style);
    EXPECT_GT(longWord.lineCount, 1);
    for (const PlacedGlyph& g : longWord.glyphs) EXPECT_LE(GlyphEnd(longWord, g), 200.01f);
    TextStyle noWrap = style;
    noWrap.wrap = false;
    const TextLayout oneLine = LayoutText(*font, "the thief and the beauty run side by side", box, noWrap);
    EXPECT_EQ(oneLine.lineCount, 1);
    EXPECT_GT(oneLine.blockMax.x, box.x);
}

TEST_F(RenderText, NewlinesBreakAndEmptyLinesCount) {
    const TextLayout layout = LayoutText(*font, "A\n\nB", {500, 500}, {.size = 30.0f});
    EXPECT_EQ(layout.lineCount, 3);
    // Must stop the test on failure, since both glyphs are indexed below.
    ASSERT_EQ(layout.glyphs.size(), 2u);
    const float lineHeight = font->LineHeight() * layout.scale;
    // B sits on the third line, two line heights under A, because the empty line takes full
    // height.
    EXPECT_NEAR(layout.glyphs[0].pen.y - layout.glyphs[1].pen.y, 2.0f * lineHeight, 0.01f);
}

TEST_F(RenderText, AlignsTheBlockInItsBox) {
    const glm::vec2 box(600, 300);
    // The enum values run row by row from the upper left: k = 5 gives column 2 and row 1, the
    // right edge at middle height.
    for (int k = 0; k < 9; ++k) {
        const auto alignment = static_cast<TextAlignment>(k);
        const TextLayout layout = LayoutText(*font, "Level 12", box, {.size = 50.0f, .alignment = alignment});
        const int column = k % 3, row = k / 3;
        SCOPED_TRACE(k);
        if (column == 0) {
            EXPECT_NEAR(layout.blockMin.x, 0.0f, 0.01f);
        } else if (column == 1) {
            // Centred means equal margins, so the two edges add up to the box width: 200 and 400
            // in a box of 600.
            EXPECT_NEAR(layout.blockMin.x + layout.blockMax.x, box.x, 0.01f);
        } else {
            EXPECT_NEAR(layout.blockMax.x, box.x, 0.01f);
        }
        if (row == 0) {
            EXPECT_NEAR(layout.blockMax.y, box.y, 0.01f);
        } else if (row == 1) {
            EXPECT_NEAR(layout.blockMin.y + layout.blockMax.y, box.y, 0.01f);
        } else {
            EXPECT_NEAR(layout.blockMin.y, 0.0f, 0.01f);
        }
        // The glyphs sit inside the block: baselines between its bottom and top.
        for (const PlacedGlyph& g : layout.glyphs) {
            EXPECT_GT(g.pen.y, layout.blockMin.y);
            EXPECT_LT(g.pen.y, layout.blockMax.y);
        }
    }
}

TEST(RenderFont, MissingOrBadFilesAreReportedNotFatal) {
    // Must exist before the loads so that it catches their messages.
    LogCapture log;
    EXPECT_EQ(Font::Load("/nonexistent/font.ttf"), nullptr);
    EXPECT_TRUE(log.Contains("Cannot open font"));
    // The temporary stream below closes at the end of its statement, so the text is on disk before
    // Load reads it.
    const std::string notAFont = testing::TempDir() + "/not-a-font.ttf";
    { std::ofstream(notAFont) << "hello"; }
    EXPECT_EQ(Font::Load(notAFont), nullptr);
    EXPECT_TRUE(log.Contains("is not a TrueType font"));
    // The last pattern takes any face fontconfig offers.
    const auto fallback = FindFontFile({"No Such Family:bold", "No Such Family Either"});
    if (fallback) {
        EXPECT_TRUE(std::filesystem::exists(*fallback));
    }
}

}  // namespace
