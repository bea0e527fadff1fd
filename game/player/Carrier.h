#pragma once

#include "engine/core/Component.h"
#include "engine/time/Sequence.h"

#include <glm/glm.hpp>

#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace engine {
struct Material;
class Transform;
}  // namespace engine

namespace game {

class PlayerMovement;

// The stack of money cubes in a character's hands: one cube per full 10 of every
// gain, pulsing from the bottom up when money comes in, swaying behind the
// character's sideways motion and stretching upwards during jumps.
class Carrier : public engine::Component {
  public:
    static constexpr int kCubeTemplateId = 17;
    static constexpr int kMaxCubes = 150;
    static constexpr float kCubeSpacing = 0.044f;
    // The pulse wave reaches at most this index.
    static constexpr int kLastPulsedIndex = 100;

    engine::Transform* CubesParent = nullptr;
    glm::vec3 CubesParentInitialPos{0.0f};
    std::vector<float> CurrentCubesDefaultPositions;
    std::vector<engine::Transform*> CurrentCubes;
    glm::vec3 mLastFramePosition{0.0f};
    float MaxPower = std::numeric_limits<float>::max();
    float MinPower = -std::numeric_limits<float>::max();
    float CurveMoveSpeed = 0.5f;
    float PowerDivider = 10.0f;
    int MoveAfterCount = 10;
    // Shapes the sway along the stack and the pulse timing; over [0, 1].
    std::function<float(float)> Curve = [](float t) { return t; };
    bool isMoving = true;
    game::PlayerMovement* pm = nullptr;
    float defScale = 1.458748f;

    void OnCreate() override;
    void FixedUpdate() override;

    // At most 150 cubes; each takes the top cube's rotation.
    void AddCube();
    void DeleteLastCube();
    void AddAnimation();
    void SetMaterials(const std::shared_ptr<engine::Material>& material);
    void Reset();

    // Seconds of each leg of a cube's pulse with n cubes on the stack.
    static float PulseLegDuration(int cubeCount) { return static_cast<float>(cubeCount) / 1000.0f; }

  private:
    engine::Sequence PulseWave();
    engine::Sequence Pulse(engine::Transform& cube);
    void Sway(float step);
    game::PlayerMovement* Movement();
};

}  // namespace game
