#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace engine {
class Transform;
}

namespace game {

// Moves the camera every frame: along the road behind the couple while a road
// level runs, otherwise keeping an offset to its target.
class SmoothFollow : public engine::Component {
  public:
    // On a road the camera looks at the road this far ahead of the couple.
    static constexpr float kLookAhead = 4.0f;

    engine::Transform* Target = nullptr;
    float Speed = 4.0f;
    bool FollowX = false;
    bool follow = true;
    bool InitializeOffsetOnStart = true;
    glm::vec3 Offset{0.0f, -6.0f, 7.57f};  // wanted position = target - Offset
    glm::vec3 cachedOffset{0.0f};

    void SetTarget(engine::Transform* target);
    void SetLevelEndState(engine::Transform* target) { Target = target; }
    void SetPathLevelEnd() { follow = true; }
    void SetLevelEndOffset();
    void SetLevelEndLadderState();
    void SetLevelEndBoxState();
    void SetMinigameState();
    void SetMinigame3State();
    void SetDefaultState();
    void SetFocusState() {}

    void OnCreate() override;
    void LateUpdate() override;

  private:
    void TweenOffset(glm::vec3 end, float duration);
    void RotateTo(glm::vec3 eulerDegrees, float duration);

    bool update = true;
    glm::vec3 cachedRot{0.0f};
};

}  // namespace game
