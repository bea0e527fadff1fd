#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// The six planes of a view volume; a sphere wholly outside one of them is not seen.
class Frustum {
  public:
    explicit Frustum(const glm::mat4& viewProjection);
    bool Sees(const glm::vec3& centre, float radius) const;

  private:
    glm::vec4 m_planes[6];
};

// How much a transform enlarges what it places at most, along any axis: a bounding sphere's radius
// grows by this much.
float LargestScale(const glm::mat4& model);

}  // namespace engine
