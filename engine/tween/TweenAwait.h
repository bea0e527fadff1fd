#pragma once

#include "engine/core/Handle.h"
#include "engine/time/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

// co_await WaitForCompletion(tween): resumes in the first frame after the tween
// completed or was killed (or died with its target).
inline SequenceAwaiter WaitForCompletion(Tween& tween) {
    return WaitUntil([handle = Handle<Tween>(&tween)] { return !handle || !handle->IsActive(); });
}

}  // namespace engine
