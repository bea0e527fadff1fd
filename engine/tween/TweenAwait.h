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

// co_await tween: yields it without waiting for it; resumes on the next frame.
inline SequenceAwaiter operator co_await(Tween& /*tween*/) {
    return NextFrame();
}

}  // namespace engine
