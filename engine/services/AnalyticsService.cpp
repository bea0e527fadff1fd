/*
 * Turns analytics and crash-log calls into journal records, and keeps the user id, custom keys and
 * collection flag in memory behind one mutex. LogEvent and CrashLog touch none of that guarded
 * state and rely on the journal's own lock. The dependency check answers on a separate thread,
 * which the destructor joins.
 */
#include "engine/services/AnalyticsService.h"

namespace engine {

const char* ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a value outside the four enumerators, such as a cast integer.
    return "UnavailableOther";
}

AnalyticsService::~AnalyticsService() {
    // Destroying a std::thread that is still joinable ends the program, so destruction waits here
    // until each callback has returned.
    for (auto& t : m_threads) {
        if (t.joinable()) t.join();
    }
}

void AnalyticsService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    const DependencyStatus status = m_status;
    std::lock_guard lock(m_mutex);
    // The callback and status are captured by value, so the thread itself reads no member. It may
    // start before the lock is released; a callback that calls a locking method then just waits
    // its turn.
    m_threads.emplace_back([done = std::move(done), status] {
        if (done) done(status);
    });
}

void AnalyticsService::SetCollectionEnabled(bool enabled) {
    std::lock_guard lock(m_mutex);
    m_collectionEnabled = enabled;
}

bool AnalyticsService::CollectionEnabled() const {
    std::lock_guard lock(m_mutex);
    return m_collectionEnabled;
}

void AnalyticsService::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    nlohmann::json params = nlohmann::json::object();
    for (const auto& p : parameters) {
        // The visitor keeps the JSON type, string or number. A repeated name overwrites: "score"
        // given as 1.0 and then 2.0 is journaled once, as 2.0.
        std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    }
    m_journal.Record(ServiceEvent{"analytics", "log_event", name, std::nullopt, std::move(params)});
}

void AnalyticsService::SetUserId(const std::string& id) {
    std::lock_guard lock(m_mutex);
    m_userId = id;
}

void AnalyticsService::SetCustomKey(const std::string& key, const std::string& value) {
    std::lock_guard lock(m_mutex);
    m_customKeys[key] = value;
}

std::string AnalyticsService::UserId() const {
    std::lock_guard lock(m_mutex);
    return m_userId;
}

std::string AnalyticsService::CustomKey(const std::string& key) const {
    std::lock_guard lock(m_mutex);
    auto it = m_customKeys.find(key);
    // A key that was never set reads as an empty string, and find adds no entry for it.
    return it == m_customKeys.end() ? std::string() : it->second;
}

void AnalyticsService::CrashLog(const std::string& line) {
    m_journal.Record(ServiceEvent{"analytics", "crash_log", "log", std::nullopt, {{"line", line}}});
}

}  // namespace engine
