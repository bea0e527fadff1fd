#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Camera;
class Scene;
class Transform;
}  // namespace engine

namespace game {

// The main camera while the editor runs: straight down and orthographic over the grid, following nothing;
// given back as it was.
class EditorCamera {
  public:
    static constexpr float kHeight = 40.0f;
    static constexpr float kOrthographicSize = 16.0f;  // half the view's height in world units

    // Over the grid's middle line, the near edge of the view at `nearZ`.
    void TakeOver(engine::Scene& scene, const engine::Transform* grid, float nearZ);
    void GiveBack();
    // Along the level, +z forward.
    void Pan(float distance);

  private:
    engine::Camera* m_camera = nullptr;
    bool m_held = false;
    bool m_wasOrthographic = false;
    bool m_followed = true;
    glm::vec3 m_position{0.0f};
    glm::vec3 m_angles{0.0f};
    glm::vec2 m_lensShift{0.0f};
};

}  // namespace game
