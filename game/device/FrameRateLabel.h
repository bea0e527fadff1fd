#pragma once

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

class DeviceQualityManager;

// The frame-rate overlay for testing on devices: the rate of the last frame, as the quality check counts it.
class FrameRateLabel : public engine::Component {
  public:
    engine::Text* label = nullptr;
    const DeviceQualityManager* quality = nullptr;

    void Update() override;
};

}  // namespace game
