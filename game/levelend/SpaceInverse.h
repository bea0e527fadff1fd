#pragma once

#include "engine/core/Transform.h"

#include <glm/glm.hpp>

#include <limits>

namespace game {

// World points into a transform's space, its placement inverted again only once it has changed:
// what setting a child's world position does, without a 4x4 inverse on every call (an unloading
// stack moves hundreds of its cubes a frame).
class SpaceInverse {
  public:
    explicit SpaceInverse(const engine::Transform& space) : m_space(&space) {}

    const engine::Transform& Space() const { return *m_space; }

    glm::vec3 ToLocal(const glm::vec3& world) {
        const glm::mat4& placement = m_space->LocalToWorldMatrix();
        if (placement != m_placement) {
            m_placement = placement;
            m_inverse = glm::inverse(placement);
        }
        return glm::vec3(m_inverse * glm::vec4(world, 1.0f));
    }

  private:
    const engine::Transform* m_space;
    glm::mat4 m_placement{std::numeric_limits<float>::quiet_NaN()};  // equal to no placement
    glm::mat4 m_inverse{1.0f};
};

}  // namespace game
