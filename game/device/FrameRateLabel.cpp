/*
 * Rewrites the label on every update from FPSCounter, as long as both pointers are set.
 */
#include "game/device/FrameRateLabel.h"

#include "engine/ui/Text.h"
#include "game/device/DeviceQualityManager.h"

#include <fmt/format.h>

namespace game {

void FrameRateLabel::Update() {
    if (label && quality) label->text = fmt::format("FPS {}", quality->FPSCounter());
}

}  // namespace game
