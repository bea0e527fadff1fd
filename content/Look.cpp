#include "content/Look.h"

namespace content {

std::shared_ptr<engine::Material> Look::RoadMaterial() {
    static const std::shared_ptr<engine::Material> material = engine::Material::Create("Road", kRoad);
    return material;
}

}  // namespace content
