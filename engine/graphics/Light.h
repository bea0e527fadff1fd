#pragma once

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

namespace engine {

// The scene's directional light: it shines along its transform's forward.
class Light : public Component {
  public:
    glm::vec3 color{1.0f, 0.96f, 0.9f};
    float intensity = 0.85f;
};

}  // namespace engine
