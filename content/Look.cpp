/*
 * Hands out the world's shared materials. Each is created on the first call of its function and
 * kept in a local static, so later calls return the same object and it stays alive when no scene
 * object uses it.
 */
#include "content/Look.h"

namespace content {

std::shared_ptr<engine::Material> Look::RoadMaterial() {
    static const std::shared_ptr<engine::Material> material = engine::Material::Create("Road", kRoad);
    return material;
}

std::shared_ptr<engine::Material> Look::KerbMaterial() {
    static const std::shared_ptr<engine::Material> material = engine::Material::Create("Kerb", kKerb);
    return material;
}

std::shared_ptr<engine::Material> Look::PlatformMaterial() {
    static const std::shared_ptr<engine::Material> material = engine::Material::Create("Platform", kPlatform);
    return material;
}

std::shared_ptr<engine::Material> Look::SeaMaterial() {
    static const std::shared_ptr<engine::Material> material = engine::Material::Create("Sea", kSea);
    return material;
}

}  // namespace content
