#include "engine/render/gl/NamedTextures.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine::gl {

const NamedBitmap* NamedTextures::Lookup(std::string_view name) {
    const NamedBitmap* image = m_library->Find(name);
    if (image == nullptr && m_reported.emplace(name).second) Log::Warning("Unknown image '{}'", name);
    return image;
}

const Texture* NamedTextures::MaterialTexture(std::string_view name) {
    const NamedBitmap* image = Lookup(name);
    if (image == nullptr) return nullptr;
    auto it = m_textures.find(std::string(name));
    if (it == m_textures.end() || it->second.version != image->version) {
        const Bitmap& pixels = *image->bitmap;
        auto texture = std::make_unique<Texture>(pixels.width, pixels.height, pixels.rgba.data(), true);
        it = m_textures
                 .insert_or_assign(std::string(name),
                                   Cached<std::unique_ptr<Texture>>{std::move(texture), image->version})
                 .first;
    }
    return it->second.value.get();
}

void NamedTextures::BeginFrame(std::size_t pictureBudgetBytes) {
    const std::size_t used = m_atlas.Bytes();
    if (m_repacked) m_oneFrameBytes = used;
    m_repacked = false;
    if (used <= std::max(pictureBudgetBytes, 2 * m_oneFrameBytes)) return;
    m_atlas.Clear();
    m_sprites.clear();
    m_repacked = true;
}

const AtlasRegion* NamedTextures::Sprite(std::string_view name) {
    const NamedBitmap* image = Lookup(name);
    if (image == nullptr) return nullptr;
    auto it = m_sprites.find(std::string(name));
    if (it == m_sprites.end() || it->second.version != image->version) {
        std::optional<AtlasRegion> region = m_atlas.Insert(*image->bitmap);
        if (!region) return nullptr;
        it =
            m_sprites.insert_or_assign(std::string(name), Cached<AtlasRegion>{*region, image->version}).first;
    }
    return &it->second.value;
}

}  // namespace engine::gl
