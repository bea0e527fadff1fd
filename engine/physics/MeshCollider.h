#pragma once

#include "engine/physics/Collider.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// A triangle mesh (the road, for one) in the object's local space. It collides as static or
// kinematic geometry only; a dynamic body leaves it out.
class MeshCollider : public Collider {
  public:
    // Three indices per triangle. Bad data (an index out of range) leaves the mesh empty.
    void SetMesh(std::span<const glm::vec3> positions, std::span<const std::uint32_t> indices);
    std::size_t TriangleCount() const { return m_indices.size() / 3; }

    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
    bool IsConcave() const override { return true; }

  private:
    std::vector<glm::vec3> m_positions;
    std::vector<std::uint32_t> m_indices;
};

}  // namespace engine
