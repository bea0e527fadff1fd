#pragma once

#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// One call the game made to an outside service.
struct ServiceEvent {
    std::string service;  // "publisher", "attribution", "analytics"
    std::string type;     // "level_started", "custom", "transaction", "track", "log_event", "crash_log", ...
    std::string name;
    std::optional<int> level;
    nlohmann::json params = nlohmann::json::object();
    double time = 0.0;  // game seconds

    nlohmann::json ToJson() const;
};

// Where the service backends put what they were told: appended to a file as
// one JSON line per event, or kept in memory when there is no file to hold
// them (the recording services), so a long session does not grow with its
// history. Thread-safe: some services report from their own threads.
class EventJournal {
  public:
    EventJournal() = default;
    // Appends to `file`, counting the lines it already holds.
    explicit EventJournal(const std::filesystem::path& file);
    EventJournal(const EventJournal&) = delete;
    EventJournal& operator=(const EventJournal&) = delete;
    ~EventJournal();

    void Record(ServiceEvent event);
    // The time stamp of the events from now on (the frame loop sets game seconds).
    void SetTime(double seconds) { m_time.store(seconds); }

    // What is kept in memory: nothing while a file takes the events.
    std::vector<ServiceEvent> Events() const;
    std::vector<ServiceEvent> EventsNamed(std::string_view name) const;
    // Lines in the file, or events recorded when there is none.
    std::size_t LineCount() const;
    void Clear();

  private:
    mutable std::mutex m_mutex;
    std::vector<ServiceEvent> m_events;
    std::FILE* m_file = nullptr;
    std::size_t m_lines = 0;
    std::atomic<double> m_time{0.0};
};

}  // namespace engine
