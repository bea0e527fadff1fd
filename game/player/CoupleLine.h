#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <array>

namespace engine {
class Transform;
}

namespace game {

// A straight line through two points in its object's local space, drawn by a
// thin stretched child (`segment`) that follows the points after every frame.
class CoupleLine : public engine::Component {
  public:
    engine::Transform* segment = nullptr;
    float width = 0.05f;

    glm::vec3 GetPosition(int index) const { return m_points.at(static_cast<std::size_t>(index)); }
    void SetPosition(int index, const glm::vec3& point) {
        m_points.at(static_cast<std::size_t>(index)) = point;
    }

    void LateUpdate() override;

  private:
    std::array<glm::vec3, 2> m_points{glm::vec3(-0.5f, 0.0f, 0.0f), glm::vec3(0.5f, 0.0f, 0.0f)};
};

}  // namespace game
