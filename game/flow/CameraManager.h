#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <glm/glm.hpp>

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game {

class SmoothFollow;

// Owns the camera: fits the field of view to a horizontal angle and puts the
// camera back at its authored place whenever a level is built.
class CameraManager : public engine::Component {
  public:
    static CameraManager* Instance;

    engine::Transform* Camera = nullptr;
    float horizontalFoV = 45.0f;
    engine::Camera* mCamera = nullptr;
    bool FitTheCameraHorizontally = true;
    game::SmoothFollow* SmoothFollow = nullptr;

    // The vertical field of view (degrees) that shows `horizontalDegrees` across a screen of that size.
    static float FitVerticalFov(float horizontalDegrees, float screenWidth, float screenHeight);

    void OnCreate() override;
    void OnDestroy() override;

  private:
    glm::vec3 mCameraDefaultPosition{0.0f};
    engine::Subscription m_levelCreated;
};

}  // namespace game
