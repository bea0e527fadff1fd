#include "engine/render/gl/GlyphCache.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace engine::gl {
namespace {

// Fewer glyphs than this are baked on the calling thread: starting threads would cost more.
constexpr std::size_t kGlyphsForThreads = 4;
constexpr unsigned kMostThreads = 8;

}  // namespace

void GlyphCache::FollowAtlas() {
    if (m_atlas->Generation() == m_atlasGeneration) return;
    m_glyphs.clear();
    m_atlasGeneration = m_atlas->Generation();
}

const GlyphCache::Glyph& GlyphCache::Get(char32_t codepoint) {
    FollowAtlas();
    auto it = m_glyphs.find(codepoint);
    if (it != m_glyphs.end()) return it->second;
    return Store(codepoint, m_font->RenderSdf(codepoint, kBakeSize, kSpread));
}

void GlyphCache::Prepare(std::u32string_view codepoints) {
    FollowAtlas();
    std::vector<char32_t> missing;
    for (const char32_t c : codepoints) {
        if (!m_glyphs.contains(c) && std::find(missing.begin(), missing.end(), c) == missing.end())
            missing.push_back(c);
    }
    if (missing.size() < kGlyphsForThreads) return;  // Get bakes them as they come
    // The font is only read while baking; the atlas is filled afterwards, on this thread.
    std::vector<std::optional<Font::SdfGlyph>> baked(missing.size());
    std::atomic<std::size_t> next{0};
    const auto bake = [&] {
        for (std::size_t i = next++; i < missing.size(); i = next++) {
            baked[i] = m_font->RenderSdf(missing[i], kBakeSize, kSpread);
        }
    };
    const unsigned cores = std::max(std::thread::hardware_concurrency(), 1u);
    const auto helpers =
        static_cast<unsigned>(std::min<std::size_t>({cores, kMostThreads, missing.size()})) - 1;
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    for (unsigned t = 0; t < helpers; ++t) threads.emplace_back(bake);
    bake();
    for (std::thread& thread : threads) thread.join();
    for (std::size_t i = 0; i < missing.size(); ++i) Store(missing[i], std::move(baked[i]));
}

const GlyphCache::Glyph& GlyphCache::Store(char32_t codepoint, std::optional<Font::SdfGlyph> sdf) {
    Glyph glyph;
    if (sdf) {
        if (auto region = m_atlas->Insert(sdf->bitmap)) {
            glyph.visible = true;
            glyph.region = *region;
            glyph.offset = sdf->offset;
        }
        FollowAtlas();  // the insert may have emptied the atlas: the glyphs placed before are gone
    }
    return m_glyphs.emplace(codepoint, glyph).first->second;
}

}  // namespace engine::gl
