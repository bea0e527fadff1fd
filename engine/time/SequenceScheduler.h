#pragma once

#include "engine/time/Clock.h"
#include "engine/time/Sequence.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

// Runs the timed sequences of one scene: resumes each when its wait is over and
// drops those whose host went away.
class SequenceScheduler {
  public:
    explicit SequenceScheduler(const Clock& clock);
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;
    ~SequenceScheduler();

    SequenceHandle Start(Component& host, Sequence sequence);
    void Stop(std::uint64_t id);
    void StopAll(const Component& host);
    bool IsRunning(std::uint64_t id) const;
    std::size_t RunningCount() const;

    // Resumes the sequences waiting for a physics step.
    void ResumeFixedStep();
    // Resumes the sequences whose frame, time or condition wait is over.
    void ResumeFrame();

    const Clock& GetClock() const { return m_clock; }
    // The host of the sequence being resumed right now, if any.
    Component* CurrentHost() const { return m_current ? m_current->host : nullptr; }

  private:
    struct Entry {
        std::uint64_t id = 0;
        Component* host = nullptr;
        Sequence::CoroutineHandle coroutine;
        bool running = false;
        bool stopped = false;
        bool finished = false;
    };

    void Resume(Entry& entry);
    bool WaitOver(const Entry& entry) const;
    void Finish(Entry& entry);
    void Compact();
    Entry* FindEntry(std::uint64_t id) const;

    const Clock& m_clock;
    std::vector<std::unique_ptr<Entry>> m_entries;
    // Unfinished sequences by host: every deactivated component asks, and most have none.
    std::unordered_map<const Component*, std::vector<Entry*>> m_running;
    std::uint64_t m_nextId = 1;
    Entry* m_current = nullptr;
    std::shared_ptr<SequenceScheduler*> m_self = std::make_shared<SequenceScheduler*>(this);
};

}  // namespace engine
