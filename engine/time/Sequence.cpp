/*
 * Links coroutines to the scheduler. Awaiting a wait stores it in the coroutine's promise;
 * awaiting another Sequence starts that on the current host and stores its id instead. Both paths
 * read the promise's scheduler pointer, which must be set before the coroutine first awaits.
 */
#include "engine/time/Sequence.h"

#include "engine/time/SequenceScheduler.h"

#include <cassert>

namespace engine {

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (m_handle) m_handle.destroy();
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

Sequence::~Sequence() {
    if (m_handle) m_handle.destroy();
}

bool Sequence::ChildAwaiter::await_suspend(CoroutineHandle parent) {
    SequenceScheduler* scheduler = parent.promise().scheduler;
    assert(scheduler && scheduler->CurrentHost());
    SequenceHandle handle = scheduler->Start(*scheduler->CurrentHost(), std::move(child));
    // A child that has already ended leaves nothing to wait for, so the parent goes on without a
    // stored wait.
    if (!handle.IsRunning()) return false;
    parent.promise().wait =
        SequenceWait{SequenceWait::Kind::Child, 0.0f, scheduler->GetClock().FrameCount(), {}, handle.Id()};
    return true;
}

bool SequenceHandle::IsRunning() const {
    // The lock fails for a default handle and once the scheduler's shared pointer is gone; the
    // sequence then counts as not running.
    auto scheduler = m_scheduler.lock();
    return scheduler && (*scheduler)->IsRunning(m_id);
}

void SequenceHandle::Stop() {
    if (auto scheduler = m_scheduler.lock()) (*scheduler)->Stop(m_id);
}

void SequenceAwaiter::await_suspend(Sequence::CoroutineHandle handle) {
    SequenceWait& target = handle.promise().wait;
    target = std::move(wait);
    const Clock& clock = handle.promise().scheduler->GetClock();
    target.afterFrame = clock.FrameCount();
    // Turns a duration into a clock reading: WaitSeconds(2) awaited at time 5 gives 7. Inside a
    // fixed step, Time() is the fixed time.
    if (target.kind == SequenceWait::Kind::GameTime) target.until += clock.Time();
    if (target.kind == SequenceWait::Kind::RealTime) target.until += clock.RealTime();
}

SequenceAwaiter WaitSeconds(float seconds) {
    return {SequenceWait{SequenceWait::Kind::GameTime, seconds}};
}

SequenceAwaiter WaitRealSeconds(float seconds) {
    return {SequenceWait{SequenceWait::Kind::RealTime, seconds}};
}

SequenceAwaiter NextFrame() {
    return {SequenceWait{SequenceWait::Kind::NextFrame}};
}

SequenceAwaiter NextFixedStep() {
    return {SequenceWait{SequenceWait::Kind::FixedStep}};
}

SequenceAwaiter WaitUntil(std::function<bool()> condition) {
    SequenceWait wait{SequenceWait::Kind::Until};
    wait.condition = std::move(condition);
    return {std::move(wait)};
}

}  // namespace engine
