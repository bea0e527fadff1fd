#include "engine/render/gl/NamedTextures.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine::gl {

std::optional<std::uint64_t> NamedTextures::Version(std::string_view name) {
    const std::optional<std::uint64_t> version = m_library->VersionOf(name);
    if (!version && m_reported.emplace(name).second) Log::Warning("Unknown image '{}'", name);
    return version;
}

const Texture* NamedTextures::MaterialTexture(std::string_view name) {
    const std::optional<std::uint64_t> version = Version(name);
    if (!version) return nullptr;
    auto it = m_textures.find(std::string(name));
    if (it == m_textures.end() || it->second.version != *version) {
        const Bitmap& pixels = *m_library->Find(name)->bitmap;
        auto texture = std::make_unique<Texture>(pixels.width, pixels.height, pixels.rgba.data(), true);
        it = m_textures
                 .insert_or_assign(std::string(name),
                                   Cached<std::unique_ptr<Texture>>{std::move(texture), *version})
                 .first;
        m_library->Release(name);
    }
    return it->second.value.get();
}

void NamedTextures::BeginFrame(std::size_t pictureBudgetBytes) {
    const std::size_t used = m_atlas.Bytes();
    if (m_repacked) m_oneFrameBytes = used;
    m_repacked = false;
    const std::size_t afterRepack = m_oneFrameBytes > 0 ? m_oneFrameBytes + m_atlas.SharedPageBytes() : 0;
    if (used <= std::max(pictureBudgetBytes, afterRepack)) return;
    m_atlas.Clear();
    m_sprites.clear();
    m_repacked = true;
}

const AtlasRegion* NamedTextures::Sprite(std::string_view name) {
    const std::optional<std::uint64_t> version = Version(name);
    if (!version) return nullptr;
    auto it = m_sprites.find(std::string(name));
    if (it == m_sprites.end() || it->second.version != *version) {
        std::optional<AtlasRegion> region = m_atlas.Insert(*m_library->Find(name)->bitmap);
        if (!region) return nullptr;
        it = m_sprites.insert_or_assign(std::string(name), Cached<AtlasRegion>{*region, *version}).first;
        m_library->Release(name);
    }
    return &it->second.value;
}

}  // namespace engine::gl
