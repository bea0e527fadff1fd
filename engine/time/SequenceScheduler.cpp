/*
 * Drives coroutines on behalf of host components: Start runs one up to its first wait, and the two
 * resume passes continue those whose wait is over. A sequence that ends is first marked finished
 * and freed later by Compact, so references and indices held by an outer call survive whatever a
 * sequence does while it runs. Stopping a sequence that is executing just sets a flag, which
 * Resume acts on once control comes back.
 */
#include "engine/time/SequenceScheduler.h"

#include "engine/core/Component.h"

#include <algorithm>

namespace engine {

SequenceScheduler::SequenceScheduler(const Clock& clock) : m_clock(clock) {}

SequenceScheduler::~SequenceScheduler() {
    for (auto& entry : m_entries) {
        if (entry->coroutine) entry->coroutine.destroy();
    }
}

SequenceHandle SequenceScheduler::Start(Component& host, Sequence sequence) {
    if (!sequence) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = m_nextId++;
    entry->host = &host;
    entry->coroutine = sequence.Release();
    // Must precede the first Resume, because the body may need its scheduler before it reaches a
    // wait.
    entry->coroutine.promise().scheduler = this;
    // The entry lives on the heap, so this reference holds even if the body starts more sequences
    // and m_entries reallocates.
    Entry& ref = *entry;
    m_entries.push_back(std::move(entry));
    m_running[&host].push_back(&ref);
    host.m_hostedSequence = true;
    // Like any started routine, it runs at once up to its first wait.
    Resume(ref);
    return SequenceHandle(ref.id, m_self);
}

void SequenceScheduler::Stop(std::uint64_t id) {
    if (Entry* entry = FindEntry(id)) {
        entry->stopped = true;
        // A coroutine may be destroyed only while suspended; a running one is left for Resume to
        // finish.
        if (!entry->running) Finish(*entry);
    }
}

void SequenceScheduler::StopAll(const Component& host) {
    if (!host.m_hostedSequence) return;
    auto it = m_running.find(&host);
    if (it == m_running.end()) return;
    // Finishing edits the host's list; work on a copy.
    const std::vector<Entry*> entries = it->second;
    for (Entry* entry : entries) {
        // Destroying a coroutine runs the destructors of its locals, which may already have
        // finished another entry of this copy.
        if (entry->finished) continue;
        entry->stopped = true;
        if (!entry->running) Finish(*entry);
    }
}

bool SequenceScheduler::IsRunning(std::uint64_t id) const {
    const Entry* entry = FindEntry(id);
    return entry && !entry->finished && !entry->stopped;
}

std::size_t SequenceScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_entries.begin(), m_entries.end(), [](const auto& e) { return !e->finished; }));
}

// Ids start at 1 and count up, so 0 matches nothing, and neither does a finished sequence that
// still awaits Compact.
SequenceScheduler::Entry* SequenceScheduler::FindEntry(std::uint64_t id) const {
    for (const auto& entry : m_entries) {
        if (entry->id == id && !entry->finished) return entry.get();
    }
    return nullptr;
}

void SequenceScheduler::Resume(Entry& entry) {
    // Resumes nest when a sequence starts another, so the outer one is put back afterwards.
    Entry* previous = m_current;
    m_current = &entry;
    entry.running = true;
    entry.coroutine.resume();
    entry.running = false;
    m_current = previous;
    if (entry.stopped || entry.coroutine.done()) Finish(entry);
}

void SequenceScheduler::Finish(Entry& entry) {
    if (entry.finished) return;
    // Set before anything else so that a repeated call, even one made from within destroy(),
    // returns at once.
    entry.finished = true;
    if (auto it = m_running.find(entry.host); it != m_running.end()) {
        std::erase(it->second, &entry);
        if (it->second.empty()) m_running.erase(it);
    }
    entry.coroutine.destroy();
    // An empty handle keeps the destructor from destroying the coroutine a second time.
    entry.coroutine = {};
}

bool SequenceScheduler::WaitOver(const Entry& entry) const {
    const SequenceWait& wait = entry.coroutine.promise().wait;
    if (wait.kind == SequenceWait::Kind::FixedStep) return false;
    // A wait never ends in the frame it names: with afterFrame 10, frame 10 is too early and frame
    // 11 is the first that can pass.
    if (m_clock.FrameCount() <= wait.afterFrame) return false;
    switch (wait.kind) {
        case SequenceWait::Kind::NextFrame:
            return true;
        case SequenceWait::Kind::GameTime:
            return m_clock.Time() >= wait.until;
        case SequenceWait::Kind::RealTime:
            return m_clock.RealTime() >= wait.until;
        case SequenceWait::Kind::Until:
            return !wait.condition || wait.condition();
        case SequenceWait::Kind::Child:
            return !IsRunning(wait.child);
        case SequenceWait::Kind::FixedStep:
            return false;
    }
    return false;
}

void SequenceScheduler::ResumeFixedStep() {
    // Sequences started during the pass lie beyond this count and are not visited; indexing stays
    // valid when the vector grows.
    const std::size_t count = m_entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *m_entries[i];
        if (entry.finished || entry.coroutine.promise().wait.kind != SequenceWait::Kind::FixedStep) continue;
        Resume(entry);
    }
    Compact();
}

void SequenceScheduler::ResumeFrame() {
    const std::size_t count = m_entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *m_entries[i];
        if (entry.finished || !WaitOver(entry)) continue;
        Resume(entry);
    }
    Compact();
}

void SequenceScheduler::Compact() {
    if (m_current) return;  // a sequence is running; its entry must stay put
    std::erase_if(m_entries, [](const auto& e) { return e->finished; });
}

}  // namespace engine
