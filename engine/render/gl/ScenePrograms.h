#pragma once

#include "engine/render/gl/ShaderProgram.h"

#include <glm/glm.hpp>

#include <array>

namespace engine::gl {

// What every scene shader needs for one frame.
struct SceneFrame {
    glm::mat4 viewProjection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    glm::vec3 lightDirection{0.0f, -1.0f, 0.0f};
    glm::vec3 lightColor{1.0f};
    glm::vec3 ambient{0.5f};
    glm::vec3 fog{0.0f};  // start, end, on
    glm::vec3 fogColor{1.0f};
};

// The scene shader in its lit / unlit and textured / plain variants.
class ScenePrograms {
  public:
    bool Build();
    void SetFrame(const SceneFrame& frame);
    // Makes the variant current; a textured one samples texture unit 0.
    void Use(bool lit, bool textured, const glm::vec3& emission);

  private:
    struct Variant {
        ShaderProgram program;
        GLint viewProjection, cameraPosition, lightDirection, lightColor, ambient, fog, fogColor, emission;
    };
    std::array<Variant, 4> m_variants;
};

}  // namespace engine::gl
