#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <limits>

namespace game {

// Spins its object in its own space: the rotating highlights around road objects.
class RotateSelf : public engine::Component {
  public:
    float speed = 4.0f;  // degrees per second
    bool rotX = false;   // turn about the object's y axis
    bool rotZ = false;   // turn about its x axis (when rotX is not set)
    glm::vec3 cachedRot{0.0f};

    // Back to the local Euler angles it was created with.
    void Reset();

    void OnCreate() override;
    void Update() override;

  private:
    // The last frame's turn in Euler degrees and as a rotation; none at first.
    glm::vec3 m_turn{std::numeric_limits<float>::quiet_NaN()};
    glm::quat m_turnRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace game
