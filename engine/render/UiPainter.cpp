/*
 * Turns sprites and texts into coloured polygons and queues them in one sprite batch between a
 * Begin call and End. A sprite name or a character is first resolved to a region of the shared
 * texture atlas; AddPolygon then maps the polygon's corners into that region and applies the
 * current transform. Glyphs come from one cache per font weight, created on first use. Sprites and
 * glyphs share the atlas, so queued polygons depend on it keeping its contents until they are
 * flushed.
 */
#include "engine/render/UiPainter.h"

#include "engine/core/Log.h"
#include "engine/graphics/BitmapLibrary.h"
#include "engine/render/Font.h"
#include "engine/render/gl/GlyphCache.h"
#include "engine/render/gl/NamedTextures.h"
#include "engine/render/gl/SpriteBatch.h"

#include <glm/gtc/matrix_transform.hpp>

#include <array>

namespace engine {
namespace {

// Adding 0.5 before the cast, which truncates, rounds to the nearest step: 0.5 gives 127.5 + 0.5 =
// 128, and 1.0 gives 255.5, stored as 255. The clamp keeps out-of-range colours from overflowing a
// byte.
glm::u8vec4 ToBytes(glm::vec4 color) {
    return glm::u8vec4(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

struct UiPainter::Impl {
    Impl(gl::NamedTextures& textures, int& drawCalls) : textures(textures), batch(drawCalls) {
        // Queued vertices hold atlas coordinates, so they must be drawn before the atlas is
        // emptied and its space reused; otherwise they would sample other pictures.
        textures.Atlas().SetBeforeEmptied([this] { batch.Flush(); });
    }
    // The callback captures this object, so it is taken back before the batch it flushes is
    // destroyed.
    ~Impl() { textures.Atlas().SetBeforeEmptied(nullptr); }

    // Loads the font and its cache on the first request for a weight. Returns null when the font
    // can't be loaded; the failure is remembered, so the load and its log line happen once per
    // weight, not at every text.
    gl::GlyphCache* Glyphs(bool bold) {
        std::unique_ptr<gl::GlyphCache>& cache = bold ? boldGlyphs : regularGlyphs;
        std::unique_ptr<Font>& font = bold ? boldFont : regularFont;
        if (!cache && !fontMissing[bold]) {
            font = Font::LoadDefault(bold);
            if (font) {
                cache = std::make_unique<gl::GlyphCache>(*font, textures.Atlas());
            } else {
                fontMissing[bold] = true;
                Log::Error("No font for UI text; texts stay blank");
            }
        }
        return cache.get();
    }

    void AddPolygon(const gl::AtlasRegion& region, const std::vector<SpriteVertex>& polygon, glm::vec4 color,
                    float distanceField) {
        const glm::u8vec4 bytes = ToBytes(color);
        vertices.clear();
        for (const SpriteVertex& v : polygon) {
            // Sprite v runs up from the bottom; atlas rows run down from the top.
            const glm::vec2 uv(glm::mix(region.uvTopLeft.x, region.uvBottomRight.x, v.uv.x),
                               glm::mix(region.uvBottomRight.y, region.uvTopLeft.y, v.uv.y));
            // The transform is applied here on the CPU, so polygons with different transforms can
            // share a batch. The w component is dropped, which suits affine transforms only.
            const glm::vec3 position(transform * glm::vec4(v.position, 0.0f, 1.0f));
            vertices.push_back({position, uv, bytes, distanceField});
        }
        batch.AddFan(region.texture, vertices);
    }

    // Null when the name is unknown or the atlas can't take the bitmap; callers then draw nothing.
    // Use the region at once, as a later lookup may empty the atlas and the map holding it.
    const gl::AtlasRegion* SpriteOrWhite(std::string_view sprite) {
        return textures.Sprite(sprite.empty() ? BitmapLibrary::kWhite : sprite);
    }

    gl::NamedTextures& textures;
    gl::SpriteBatch batch;
    glm::mat4 transform{1.0f};
    std::vector<gl::BatchVertex> vertices;
    std::unique_ptr<Font> regularFont;
    std::unique_ptr<Font> boldFont;
    // Each cache keeps a pointer to its font. Declared after the fonts, the caches are destroyed
    // before them.
    std::unique_ptr<gl::GlyphCache> regularGlyphs;
    std::unique_ptr<gl::GlyphCache> boldGlyphs;
    std::array<bool, 2> fontMissing{false, false};
    std::array<std::u32string, 2> noticed;  // regular, bold
};

UiPainter::UiPainter(gl::NamedTextures& textures, int& drawCalls)
    : m_impl(std::make_unique<Impl>(textures, drawCalls)) {}

UiPainter::~UiPainter() = default;

bool UiPainter::IsReady() const {
    return m_impl->batch.IsReady();
}

void UiPainter::BeginScreen(glm::ivec2 size) {
    m_impl->batch.Begin(glm::ortho(0.0f, static_cast<float>(size.x), 0.0f, static_cast<float>(size.y)),
                        false);
    m_impl->transform = glm::mat4(1.0f);
}

void UiPainter::BeginWorld(const glm::mat4& viewProjection) {
    m_impl->batch.Begin(viewProjection, true);
    m_impl->transform = glm::mat4(1.0f);
}

void UiPainter::End() {
    m_impl->batch.End();
}

void UiPainter::SetTransform(const glm::mat4& localToWorld) {
    m_impl->transform = localToWorld;
}

void UiPainter::SetClip(std::optional<glm::vec4> minMaxPixels) {
    if (!minMaxPixels) {
        m_impl->batch.SetScissor(std::nullopt);
        return;
    }
    // Rounds outwards so that partly covered pixels stay visible, then turns the corners into
    // origin and size: x from 10.4 to 20.2 becomes 10 to 21, a width of 11.
    const glm::ivec2 min(glm::floor(glm::vec2(minMaxPixels->x, minMaxPixels->y)));
    const glm::ivec2 max(glm::ceil(glm::vec2(minMaxPixels->z, minMaxPixels->w)));
    m_impl->batch.SetScissor(glm::ivec4(min, max - min));
}

void UiPainter::DrawSprite(std::string_view sprite, glm::vec2 min, glm::vec2 max, glm::vec4 color) {
    if (const gl::AtlasRegion* region = m_impl->SpriteOrWhite(sprite)) {
        m_impl->AddPolygon(*region, RectPolygon(min, max), color, 0.0f);
    }
}

void UiPainter::DrawFilledSprite(std::string_view sprite, glm::vec2 min, glm::vec2 max, glm::vec4 color,
                                 const ImageFill& fill) {
    if (const gl::AtlasRegion* region = m_impl->SpriteOrWhite(sprite)) {
        m_impl->AddPolygon(*region, FilledPolygon(min, max, fill), color, 0.0f);
    }
}

void UiPainter::NoticeText(std::string_view text, bool bold) {
    m_impl->noticed[bold ? 1 : 0] += DecodeUtf8(text);
}

void UiPainter::BakeNoticedText() {
    for (const bool bold : {false, true}) {
        std::u32string& noticed = m_impl->noticed[bold ? 1 : 0];
        if (noticed.empty()) continue;
        if (gl::GlyphCache* glyphs = m_impl->Glyphs(bold)) glyphs->Prepare(noticed);
        // Cleared even when the font is missing, so the noticed text doesn't pile up from frame to
        // frame.
        noticed.clear();
    }
}

void UiPainter::DrawText(std::string_view text, glm::vec2 min, glm::vec2 max, glm::vec4 color,
                         const TextStyle& style, bool bold) {
    if (text.empty() || color.a <= 0.0f) return;
    gl::GlyphCache* glyphs = m_impl->Glyphs(bold);
    if (glyphs == nullptr) return;
    const TextLayout layout = LayoutText(glyphs->GetFont(), text, max - min, style);
    const float scale = style.size / gl::GlyphCache::kBakeSize;
    for (const PlacedGlyph& placed : layout.glyphs) {
        const gl::GlyphCache::Glyph& glyph = glyphs->Get(placed.codepoint);
        if (!glyph.visible) continue;
        const glm::vec2 size = glm::vec2(glyph.region.size) * scale;
        // The offset is in baked pixels with y down while the box has y up, hence the minus sign.
        // At size 24 the scale is 24 / 48 = 0.5: with min (100, 100), pen (10, 5) and offset (2,
        // -30), the top left is (111, 120).
        const glm::vec2 topLeft = min + placed.pen + glm::vec2(glyph.offset.x, -glyph.offset.y) * scale;
        m_impl->AddPolygon(glyph.region,
                           RectPolygon({topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}),
                           color, 1.0f);
    }
}

}  // namespace engine
