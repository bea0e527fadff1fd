#pragma once

#include "engine/graphics/Material.h"

#include <glm/glm.hpp>

#include <memory>

namespace content {

// The colours of the world every template shares: one place to tune the look.
struct Look {
    static constexpr float kRoadWidth = 6.0f;
    static constexpr float kKerbWidth = 0.28f;
    static constexpr float kKerbHeight = 0.12f;

    static constexpr glm::vec3 kSkyTop{0.32f, 0.58f, 0.95f};
    static constexpr glm::vec3 kSkyBottom{0.80f, 0.90f, 0.99f};
    static constexpr glm::vec3 kAmbient{0.40f, 0.42f, 0.50f};
    static constexpr glm::vec4 kRoad{0.93f, 0.62f, 0.78f, 1.0f};
    static constexpr glm::vec4 kKerb{0.97f, 0.97f, 1.0f, 1.0f};
    static constexpr glm::vec4 kPlatform{0.42f, 0.44f, 0.5f, 1.0f};

    // Shared materials: changing one recolours every object that uses it.
    static constexpr glm::vec4 kSea{0.42f, 0.70f, 0.93f, 1.0f};

    static std::shared_ptr<engine::Material> RoadMaterial();
    static std::shared_ptr<engine::Material> KerbMaterial();
    static std::shared_ptr<engine::Material> PlatformMaterial();
    static std::shared_ptr<engine::Material> SeaMaterial();
};

}  // namespace content
