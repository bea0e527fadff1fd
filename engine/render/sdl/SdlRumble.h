#pragma once

#include "engine/services/Haptics.h"

#include <memory>

namespace engine {

// SDL rumble on the first haptic device, if the machine has one; null otherwise.
std::unique_ptr<HapticDevice> OpenSdlRumble();

}  // namespace engine
