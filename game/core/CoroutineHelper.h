#pragma once

#include "engine/time/Delayed.h"

#include <functional>

namespace game {

// Short fixed delays owned by a component: dropped when its object is
// deactivated or destroyed before the wait is over.
struct CoroutineHelper {
    static engine::SequenceHandle Delayed(engine::Component& holdLive, std::function<void()> action,
                                          float delay, bool realtime = false) {
        return engine::RunDelayed(holdLive, std::move(action), delay, realtime);
    }
    static engine::SequenceHandle DelayedAction(engine::Component& holdLive, std::function<void()> action,
                                                float delay, bool realtime = false) {
        return Delayed(holdLive, std::move(action), delay, realtime);
    }
};

}  // namespace game
