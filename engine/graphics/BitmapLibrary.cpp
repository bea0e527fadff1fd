/*
 * Maps names to pictures, held either as finished pixels or as a painter that runs on first
 * lookup. Both kinds of add replace the whole entry and take a new version from one counter, so a
 * holder of an older version can tell that the name changed. Find fills in a painted picture and
 * Release drops its pixels again; neither touches the version.
 */
#include "engine/graphics/BitmapLibrary.h"

#include "engine/core/Log.h"
#include "engine/graphics/ProceduralBitmaps.h"
#include "engine/ui/SpriteRegistry.h"

#include <filesystem>

namespace engine {

BitmapLibrary::BitmapLibrary() {
    Add(std::string(kWhite), MakeSolid(8, 8));
    Add(std::string(kSoftDisc), MakeSoftDisc(64));
}

void BitmapLibrary::Add(const std::string& name, Bitmap image) {
    if (image.IsEmpty()) {
        Log::Warning("Bitmap '{}' is empty; not added", name);
        return;
    }
    const glm::ivec2 size{image.width, image.height};
    // The empty painter marks pixels that cannot be remade, which is what makes Release skip this
    // entry.
    m_images[name] = {size, {}, {std::make_shared<const Bitmap>(std::move(image)), m_nextVersion++}};
}

void BitmapLibrary::AddPainted(const std::string& name, glm::ivec2 size, BitmapPainter paint) {
    if (size.x <= 0 || size.y <= 0 || !paint) {
        Log::Warning("Bitmap '{}' is empty; not added", name);
        return;
    }
    m_images[name] = {size, std::move(paint), {nullptr, m_nextVersion++}};
}

Result<void> BitmapLibrary::LoadPng(const std::string& name, const std::string& path) {
    Result<Bitmap> image = Bitmap::LoadPng(path);
    if (!image) return Fail(image.Error());
    Add(name, std::move(*image));
    return {};
}

int BitmapLibrary::LoadFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error);
    if (error) {
        Log::Error("Cannot read the image folder '{}': {}", folder, error.message());
        return 0;
    }
    int loaded = 0;
    for (const auto& entry : it) {
        // The extension match is case-sensitive: a file ending in .PNG is skipped.
        if (!entry.is_regular_file() || entry.path().extension() != ".png") continue;
        if (auto image = LoadPng(entry.path().stem().string(), entry.path().string()))
            ++loaded;
        else
            Log::Error("{}", image.Error());
    }
    return loaded;
}

void BitmapLibrary::ExportSizes(SpriteRegistry& registry) const {
    for (const auto& [name, entry] : m_images) {
        registry.Set(name, glm::vec2(entry.size));
    }
}

// The pointer leads into the map, whose elements stay put when it grows; adding the same name
// again changes the picture behind it.
const NamedBitmap* BitmapLibrary::Find(std::string_view name) const {
    auto it = m_images.find(name);
    if (it == m_images.end()) return nullptr;
    Entry& entry = it->second;
    if (entry.paint && !entry.named.bitmap) {
        Bitmap image = entry.paint();
        if (image.width != entry.size.x || image.height != entry.size.y) {
            // The UI already laid the picture out at the promised size; drawing it stretched keeps that.
            Log::Warning("Bitmap '{}' painted at {}x{}, promised {}x{}", it->first, image.width, image.height,
                         entry.size.x, entry.size.y);
        }
        // A painter that returns an empty picture gets a transparent block of the promised size,
        // so the caller still has pixels to draw.
        if (image.IsEmpty()) image = Bitmap(entry.size.x, entry.size.y);
        entry.named.bitmap = std::make_shared<const Bitmap>(std::move(image));
    }
    return &entry.named;
}

std::optional<std::uint64_t> BitmapLibrary::VersionOf(std::string_view name) const {
    auto it = m_images.find(name);
    if (it == m_images.end()) return std::nullopt;
    return it->second.named.version;
}

void BitmapLibrary::Release(std::string_view name) const {
    auto it = m_images.find(name);
    if (it == m_images.end() || !it->second.paint) return;
    // A count of 1 means the library holds the last reference; at 0 there is nothing painted to
    // drop.
    if (it->second.named.bitmap.use_count() == 1) it->second.named.bitmap.reset();
}

}  // namespace engine
