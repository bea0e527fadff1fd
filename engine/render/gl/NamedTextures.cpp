#include "engine/render/gl/NamedTextures.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <limits>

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
    // Emptied while the last frame was drawn: it packed only what it drew after that, in an
    // order of its own. Packed again from empty, the coming frame measures what a frame needs.
    const bool emptiedInFrame = m_atlas.Generation() != m_frameGeneration;
    if (m_repacked && !emptiedInFrame) m_oneFrameBytes = used;
    const std::size_t afterRepack = m_oneFrameBytes > 0 ? m_oneFrameBytes + m_atlas.SharedPageBytes() : 0;
    const std::size_t room = std::max(pictureBudgetBytes, afterRepack);
    m_repacked = emptiedInFrame || used > room;
    if (m_repacked) m_atlas.Clear();
    // Only pages an earlier frame packed can be stale: a frame starting on an empty atlas packs
    // what it needs.
    m_atlas.SetRoom(m_repacked || used == 0 ? std::numeric_limits<std::size_t>::max() : room);
    m_frameGeneration = m_atlas.Generation();
}

void NamedTextures::FollowAtlas() {
    if (m_atlas.Generation() == m_spritesGeneration) return;
    m_sprites.clear();
    m_spritesGeneration = m_atlas.Generation();
}

const AtlasRegion* NamedTextures::Sprite(std::string_view name) {
    const std::optional<std::uint64_t> version = Version(name);
    if (!version) return nullptr;
    FollowAtlas();
    auto it = m_sprites.find(std::string(name));
    if (it == m_sprites.end() || it->second.version != *version) {
        std::optional<AtlasRegion> region = m_atlas.Insert(*m_library->Find(name)->bitmap);
        if (!region) return nullptr;
        FollowAtlas();  // the insert may have emptied the atlas: the regions found before are gone
        it = m_sprites.insert_or_assign(std::string(name), Cached<AtlasRegion>{*region, *version}).first;
        m_library->Release(name);
    }
    return &it->second.value;
}

}  // namespace engine::gl
