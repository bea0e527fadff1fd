#pragma once

#include "engine/services/EventJournal.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace engine {

// A parameter of the analytics service: a name with a string or a double.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double> value;
};

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };
const char* ToString(DependencyStatus status);

// The analytics service and its crash-reporting companion. Its start-up check
// completes on a thread of its own, as the real service's does.
class AnalyticsService {
  public:
    explicit AnalyticsService(EventJournal& journal, DependencyStatus status = DependencyStatus::Available)
        : m_journal(journal), m_status(status) {}
    AnalyticsService(const AnalyticsService&) = delete;
    AnalyticsService& operator=(const AnalyticsService&) = delete;
    ~AnalyticsService();

    // Calls `done` with the result from another thread.
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
    void SetCollectionEnabled(bool enabled);
    bool CollectionEnabled() const;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);

    // Crash reporting.
    void SetUserId(const std::string& id);
    void SetCustomKey(const std::string& key, const std::string& value);
    void CrashLog(const std::string& line);
    std::string UserId() const;
    std::string CustomKey(const std::string& key) const;

  private:
    EventJournal& m_journal;
    DependencyStatus m_status;
    mutable std::mutex m_mutex;
    bool m_collectionEnabled = false;
    std::string m_userId;
    std::map<std::string, std::string> m_customKeys;
    std::vector<std::thread> m_threads;
};

}  // namespace engine
