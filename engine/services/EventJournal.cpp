/*
 * Stamps service events with the current game time and appends them to a file, or keeps them in
 * memory when no file is open. One mutex guards the file, the list and the line count; the time is
 * atomic, so setting it needs no lock.
 */
#include "engine/services/EventJournal.h"

#include "engine/core/Log.h"

#include <fstream>

namespace engine {

nlohmann::json ServiceEvent::ToJson() const {
    nlohmann::json j{{"service", service}, {"type", type}, {"name", name}};
    if (level) j["level"] = *level;
    j["params"] = params;
    j["time"] = time;
    return j;
}

EventJournal::EventJournal(const std::filesystem::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    {
        // The count starts from the non-empty lines of earlier runs. The inner scope closes this
        // reader before the file is opened for appending.
        std::ifstream existing(file);
        std::string line;
        while (std::getline(existing, line)) {
            if (!line.empty()) ++m_lines;
        }
    }
    m_file = std::fopen(file.string().c_str(), "a");
    if (!m_file) Log::Error("Cannot write the event log '{}'; events are kept in memory only", file.string());
}

EventJournal::~EventJournal() {
    if (m_file) std::fclose(m_file);
}

void EventJournal::Record(ServiceEvent event) {
    // Replaces whatever time the caller put in the event.
    event.time = m_time.load();
    std::lock_guard lock(m_mutex);
    if (m_file) {
        const std::string line = event.ToJson().dump() + "\n";
        std::fwrite(line.data(), 1, line.size(), m_file);
        // Flushed for each event, so a line already recorded is not lost in the stdio buffer if
        // the process crashes.
        std::fflush(m_file);
    } else {
        m_events.push_back(std::move(event));
    }
    ++m_lines;
}

std::vector<ServiceEvent> EventJournal::Events() const {
    std::lock_guard lock(m_mutex);
    return m_events;
}

std::vector<ServiceEvent> EventJournal::EventsNamed(std::string_view name) const {
    std::lock_guard lock(m_mutex);
    std::vector<ServiceEvent> found;
    for (const auto& e : m_events) {
        if (e.name == name) found.push_back(e);
    }
    return found;
}

std::size_t EventJournal::LineCount() const {
    std::lock_guard lock(m_mutex);
    return m_lines;
}

void EventJournal::Clear() {
    std::lock_guard lock(m_mutex);
    // The line count stays as it was: after three events and a Clear, LineCount still returns 3.
    m_events.clear();
}

}  // namespace engine
