/*
 * Sets the camera's vertical angle once at creation and moves the camera back to its starting
 * position after each level build.
 */
#include "game/flow/CameraManager.h"

#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"
#include "game/flow/GameManager.h"

#include <cmath>

namespace game {

CameraManager* CameraManager::Instance = nullptr;

float CameraManager::FitVerticalFov(float horizontalDegrees, float screenWidth, float screenHeight) {
    // A screen without size would divide by zero, so the angle is returned unchanged.
    if (screenWidth <= 0.0f || screenHeight <= 0.0f) return horizontalDegrees;
    // For 45 degrees on a 1080 by 1920 screen this gives about 72.7.
    return 2.0f * std::atan(std::tan(horizontalDegrees / 2.0f * 0.017453292f) * screenHeight / screenWidth) *
           57.29578f;
}

void CameraManager::OnCreate() {
    Instance = this;
    mCamera = Object().GetComponent<engine::Camera>();
    Camera = &GetTransform();
    mCameraDefaultPosition = Camera->Position();
    if (FitTheCameraHorizontally && mCamera) {
        const glm::ivec2 screen = GetScene().ScreenSize();
        mCamera->fieldOfView =
            FitVerticalFov(horizontalFoV, static_cast<float>(screen.x), static_cast<float>(screen.y));
    }
    if (GameManager::Instance) {
        m_levelCreated = GameManager::Instance->OnLevelCreated.Add(
            [this] { Camera->SetPosition(mCameraDefaultPosition); });
    }
}

void CameraManager::OnDestroy() {
    // A newer manager that has taken over Instance is left in place.
    if (Instance == this) Instance = nullptr;
}

}  // namespace game
