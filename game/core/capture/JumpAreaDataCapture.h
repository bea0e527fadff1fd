#pragma once

#include "game/core/capture/DataCaptureBase.h"
#include "game/core/level/LevelData.h"

#include <glm/glm.hpp>

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace game {

// A jump area's landing point, in world space. Enabling re-arms the area's trigger,
// so a pooled area fires again in the next level.
class JumpAreaDataCapture : public DataCaptureBase<JumpAreaData> {
  public:
    engine::Transform* destinationObject = nullptr;
    glm::vec3 destination{0.0f};
    engine::Collider* col = nullptr;

    JumpAreaData GetData() override;
    // Stores the landing point and moves the marker there.
    void SetData(JumpAreaData data) override;
    void GetDestination();
    void ResetBehaviour();

    void OnEnable() override { ResetBehaviour(); }
};

}  // namespace game
