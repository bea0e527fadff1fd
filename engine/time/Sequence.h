#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;
class SequenceScheduler;

// What a suspended sequence waits for.
struct SequenceWait {
    enum class Kind { NextFrame, GameTime, RealTime, FixedStep, Until, Child };
    Kind kind = Kind::NextFrame;
    float until = 0.0f;               // GameTime, RealTime: the clock reading to reach
    std::uint64_t afterFrame = 0;     // NextFrame: resume in a later frame than this
    std::function<bool()> condition;  // Until
    std::uint64_t child = 0;          // Child: the sequence id to outlive
};

// A timed sequence: a coroutine hosted by a component. Write it as a function
// returning Sequence that co_awaits the waits below; start it with
// Component::StartSequence.
class Sequence {
  public:
    struct promise_type {
        SequenceScheduler* scheduler = nullptr;
        SequenceWait wait;

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using CoroutineHandle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(CoroutineHandle handle) : m_handle(handle) {}
    Sequence(Sequence&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    // Hands the coroutine over; the caller destroys it.
    CoroutineHandle Release() { return std::exchange(m_handle, {}); }
    explicit operator bool() const { return static_cast<bool>(m_handle); }

    // Awaiting a sequence runs it as a child on the same host and waits for its end.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

  private:
    CoroutineHandle m_handle;
};

struct Sequence::ChildAwaiter {
    Sequence child;
    bool await_ready() const { return !child; }
    // False (go on at once) when the child ended without waiting.
    bool await_suspend(CoroutineHandle parent);
    void await_resume() const noexcept {}
};

inline Sequence::ChildAwaiter Sequence::operator co_await() && {
    return ChildAwaiter{std::move(*this)};
}

// Identifies a running sequence; stopping through it is safe after the end.
class SequenceHandle {
  public:
    SequenceHandle() = default;
    SequenceHandle(std::uint64_t id, std::weak_ptr<SequenceScheduler*> scheduler)
        : m_id(id), m_scheduler(std::move(scheduler)) {}

    std::uint64_t Id() const { return m_id; }
    bool IsRunning() const;
    void Stop();

  private:
    std::uint64_t m_id = 0;
    std::weak_ptr<SequenceScheduler*> m_scheduler;
};

// The waits. Each is awaited with co_await.
struct SequenceAwaiter {
    SequenceWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::CoroutineHandle handle);
    void await_resume() const noexcept {}
};

// Seconds of game time; the time scale slows or stops it.
SequenceAwaiter WaitSeconds(float seconds);
// Seconds of real time, whatever the time scale.
SequenceAwaiter WaitRealSeconds(float seconds);
SequenceAwaiter NextFrame();
SequenceAwaiter NextFixedStep();
// Checked once a frame, first in the frame after the await.
SequenceAwaiter WaitUntil(std::function<bool()> condition);

}  // namespace engine
