/*
 * Turns a callback into a coroutine that waits once, calls it and ends.
 */
#include "engine/time/Delayed.h"

#include "engine/core/Component.h"

namespace engine {
namespace {

// The action is taken by value so the coroutine frame owns it after RunDelayed returns.
Sequence DelayedRoutine(std::function<void()> action, float delay, bool realtime) {
    if (realtime) {
        co_await WaitRealSeconds(delay);
    } else {
        co_await WaitSeconds(delay);
    }
    if (action) action();
}

}  // namespace

SequenceHandle RunDelayed(Component& host, std::function<void()> action, float delay, bool realtime) {
    return host.StartSequence(DelayedRoutine(std::move(action), delay, realtime));
}

}  // namespace engine
