#pragma once

#include "engine/graphics/Bitmap.h"
#include "engine/render/ShelfPacker.h"

#include <epoxy/gl.h>
#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace engine::gl {

// An RGBA8 texture, linearly filtered; image rows from the top land at v = 0.
class Texture {
  public:
    Texture(int width, int height, const std::uint8_t* rgba, bool repeat);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    void Update(glm::ivec2 corner, const Bitmap& image);
    GLuint Id() const { return m_id; }
    glm::ivec2 Size() const { return m_size; }

  private:
    GLuint m_id = 0;
    glm::ivec2 m_size;
};

// Where a picture sits in an atlas page.
struct AtlasRegion {
    GLuint texture = 0;
    glm::vec2 uvTopLeft{0.0f};
    glm::vec2 uvBottomRight{1.0f};
    glm::ivec2 size{0};
};

// Packs many small pictures into a few large textures, so that a whole UI draws from one or
// two of them. Edges are repeated into the padding to keep filtering from bleeding.
class SpriteAtlas {
  public:
    // Pages are allocated whole by the driver, so they are kept small: one holds the glyphs and
    // the pictures of a screen, and more come as they are needed.
    explicit SpriteAtlas(int pageSize = 1024);
    std::optional<AtlasRegion> Insert(const Bitmap& image);
    int PageCount() const { return static_cast<int>(m_pages.size()); }
    // What the pages hold on the GPU (the driver keeps each page whole).
    std::size_t Bytes() const;
    std::size_t SharedPageBytes() const { return static_cast<std::size_t>(m_pageSize) * m_pageSize * 4; }
    // Frees every page; regions handed out before are no longer valid.
    void Clear() {
        m_pages.clear();
        ++m_generation;
    }
    // Goes up at each Clear: what holders of regions check.
    std::uint64_t Generation() const { return m_generation; }
    // Bytes the pages may take. A picture that needs a new page beyond them empties the atlas
    // first (once: the room is unbounded again until set), so a screen that follows another
    // packs into the pages the last one held instead of piling its own on top.
    void SetRoom(std::size_t bytes) { m_room = bytes; }
    // Runs before the atlas empties itself while a frame is drawn: what was queued to be drawn
    // from its pages must be drawn now, while they exist.
    void SetBeforeEmptied(std::function<void()> hook) { m_beforeEmptied = std::move(hook); }

  private:
    struct Page {
        std::unique_ptr<Texture> texture;
        ShelfPacker packer;
        bool shared = true;  // else one large picture's own
    };
    static constexpr int kPadding = 2;
    Page& NewPage(glm::ivec2 size, bool shared);

    int m_pageSize;
    std::vector<Page> m_pages;
    std::uint64_t m_generation = 0;
    std::size_t m_room = std::numeric_limits<std::size_t>::max();
    std::function<void()> m_beforeEmptied;
};

}  // namespace engine::gl
