#pragma once

#include <glm/glm.hpp>

#include <string>

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace content {

// A world-space canvas (0.01 units a pixel) holding one bold centred text, readable
// from the camera's side (-z).
engine::Text& AddWorldLabel(engine::Transform& parent, const std::string& name, glm::vec3 position,
                            glm::vec2 sizePixels, const std::string& text, int fontSize, glm::vec4 color);

}  // namespace content
