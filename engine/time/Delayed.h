#pragma once

#include "engine/time/Sequence.h"

#include <functional>

namespace engine {

class Component;

// Runs `action` after `delay` seconds of game time (or real time), unless the
// host's object is deactivated or destroyed first.
SequenceHandle RunDelayed(Component& host, std::function<void()> action, float delay, bool realtime = false);

}  // namespace engine
