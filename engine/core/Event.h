#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Removes its handler when reset or destroyed; default-constructed it holds nothing.
class Subscription {
  public:
    Subscription() = default;
    explicit Subscription(std::function<void()> remove) : m_remove(std::move(remove)) {}
    Subscription(Subscription&& other) noexcept : m_remove(std::exchange(other.m_remove, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            m_remove = std::exchange(other.m_remove, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (m_remove) std::exchange(m_remove, nullptr)();
    }
    bool Active() const { return static_cast<bool>(m_remove); }
    // Lets go without removing: the handler stays for the event's whole life
    // (wiring between objects that live and die together).
    void Release() { m_remove = nullptr; }

  private:
    std::function<void()> m_remove;
};

// Multicast event: handlers run synchronously in the order added. A raise walks a
// snapshot, so handlers may add or remove handlers (a removed one is not called).
template <typename... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { *m_alive = false; }

    [[nodiscard]] Subscription Add(Handler handler) {
        const std::uint64_t id = m_nextId++;
        m_slots.push_back(std::make_shared<Slot>(Slot{id, std::move(handler), true}));
        std::weak_ptr<bool> alive = m_alive;
        return Subscription([this, id, alive] {
            if (auto a = alive.lock(); a && *a) Remove(id);
        });
    }

    void Raise(Args... args) {
        const auto snapshot = m_slots;
        for (const auto& slot : snapshot) {
            if (slot->live) slot->handler(args...);
        }
    }

    std::size_t HandlerCount() const { return m_slots.size() - m_removed; }
    void Clear() {
        for (auto& slot : m_slots) slot->live = false;
        m_slots.clear();
        m_removed = 0;
    }

  private:
    struct Slot {
        std::uint64_t id;
        Handler handler;
        bool live;
    };

    // Ids rise in the order handlers are added, which the list keeps. A removed handler leaves a
    // gap, closed once half the list is gaps: thousands of pooled objects unsubscribe one by one
    // as a scene goes, and closing each gap at once moved the rest of the list every time.
    void Remove(std::uint64_t id) {
        auto it = std::lower_bound(m_slots.begin(), m_slots.end(), id,
                                   [](const auto& slot, std::uint64_t wanted) { return slot->id < wanted; });
        if (it == m_slots.end() || (*it)->id != id || !(*it)->live) return;
        (*it)->live = false;
        if (++m_removed * 2 <= m_slots.size()) return;
        std::erase_if(m_slots, [](const auto& slot) { return !slot->live; });
        m_removed = 0;
    }

    std::vector<std::shared_ptr<Slot>> m_slots;
    std::size_t m_removed = 0;  // gaps in m_slots
    std::uint64_t m_nextId = 1;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace engine
