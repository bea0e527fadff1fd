/*
 * Uploads pictures to GL textures and packs small ones together into shared atlas pages.
 * SpriteAtlas::Insert finds or makes a page, writes the picture with a repeated border, and
 * returns the texture name and coordinates to draw it with. A new page that would exceed the room
 * empties the atlas first, which ends the life of regions handed out earlier; their holders notice
 * by the generation. Creating, updating and destroying textures needs a current GL context.
 */
#include "engine/render/gl/Texture.h"

#include "engine/core/Log.h"

#include <glm/common.hpp>

#include <algorithm>

namespace engine::gl {
namespace {

// The picture with its border pixels repeated `pad` times on every side.
Bitmap Extrude(const Bitmap& image, int pad) {
    Bitmap padded(image.width + 2 * pad, image.height + 2 * pad);
    for (int y = 0; y < padded.height; ++y) {
        // With a width of 3 and a pad of 2, the seven columns read source columns 0, 0, 0, 1, 2,
        // 2, 2. The picture must not be empty, which Insert checks first.
        const int sy = std::clamp(y - pad, 0, image.height - 1);
        for (int x = 0; x < padded.width; ++x) {
            padded.SetPixel(x, y, image.Pixel(std::clamp(x - pad, 0, image.width - 1), sy));
        }
    }
    return padded;
}

// What the driver keeps for a page (it allocates each whole).
std::size_t BytesOf(glm::ivec2 size) {
    // Four bytes per RGBA8 pixel: a 1024 x 1024 page takes 4194304. Widening before the product
    // keeps it from overflowing int.
    return static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4;
}

}  // namespace

Texture::Texture(int width, int height, const std::uint8_t* rgba, bool repeat) : m_size(width, height) {
    glGenTextures(1, &m_id);
    glBindTexture(GL_TEXTURE_2D, m_id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A null `rgba` reserves storage with undefined contents, as atlas pages do until pictures are
    // written.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // There are no mipmaps, and GL's default minifying filter expects them: without this line the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

Texture::~Texture() {
    glDeleteTextures(1, &m_id);
}

void Texture::Update(glm::ivec2 corner, const Bitmap& image) {
    glBindTexture(GL_TEXTURE_2D, m_id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The rectangle must lie inside the texture; GL refuses one that sticks out and uploads
    // nothing.
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, image.width, image.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, image.rgba.data());
}

SpriteAtlas::SpriteAtlas(int pageSize) : m_pageSize(pageSize) {}

std::size_t SpriteAtlas::Bytes() const {
    std::size_t bytes = 0;
    for (const Page& page : m_pages) bytes += BytesOf(page.texture->Size());
    return bytes;
}

SpriteAtlas::Page& SpriteAtlas::NewPage(glm::ivec2 size, bool shared) {
    m_pages.push_back(
        {std::make_unique<Texture>(size.x, size.y, nullptr, false), ShelfPacker(size, kPadding), shared});
    return m_pages.back();
}

std::optional<AtlasRegion> SpriteAtlas::Insert(const Bitmap& image) {
    if (image.IsEmpty()) return std::nullopt;
    const glm::ivec2 size(image.width, image.height);
    // More than half a page either way would leave most of a shared page's shelf empty: such a
    // picture gets a page of its own size.
    const bool large = size.x > m_pageSize / 2 || size.y > m_pageSize / 2;
    std::optional<glm::ivec2> corner;
    Page* page = nullptr;
    for (Page& candidate : m_pages) {
        if (large || !candidate.shared) continue;
        if ((corner = candidate.packer.Insert(size))) {
            page = &candidate;
            break;
        }
    }
    if (page == nullptr) {
        const glm::ivec2 newSize = large ? size + 2 * kPadding : glm::ivec2(m_pageSize);
        // Checked only when a page is needed, and never for the first, so one picture bigger than
        // the room still gets in. With room for 8388608 bytes, two 1024-pixel pages fit and a
        // third empties the atlas.
        if (!m_pages.empty() && Bytes() + BytesOf(newSize) > m_room) {
            // The hook must run before Clear deletes the textures that queued draws still name.
            if (m_beforeEmptied) m_beforeEmptied();
            Clear();
            m_room = std::numeric_limits<std::size_t>::max();
        }
        page = &NewPage(newSize, !large);
        corner = page->packer.Insert(size);
        if (!corner) {
            Log::Error("Sprite of {} x {} does not fit an atlas page", size.x, size.y);
            return std::nullopt;
        }
    }
    // The corner is the picture's own, so the bordered copy starts kPadding earlier both ways.
    page->texture->Update(*corner - kPadding, Extrude(image, kPadding));
    const glm::vec2 pageSize(page->texture->Size());
    // The coordinates leave the border out: a 32-pixel picture at 2 in a 1024 page spans 2/1024 to
    // 34/1024.
    return AtlasRegion{page->texture->Id(), glm::vec2(*corner) / pageSize,
                       glm::vec2(*corner + size) / pageSize, size};
}

}  // namespace engine::gl
