/*
 * Implements the analytics interface on top of the journal, leaving only the start-up answer to
 * subclasses through Dependencies. Events and crash lines become journal records, while the user
 * id, custom keys and collection flag stay in memory under one mutex. The start-up check runs its
 * callback on a thread that this object owns until destruction.
 */
#include "engine/services/JournalAnalytics.h"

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
    return "UnavailableOther";
}

JournalAnalytics::~JournalAnalytics() {
    // By now the subclass part is already destroyed, so the threads being joined must not call
    // Dependencies; they carry a copied status instead.
    for (auto& t : m_threads) {
        if (t.joinable()) t.join();
    }
}

void JournalAnalytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    // Asked on the caller's thread, at the time of the call. A status changed afterwards does not
    // alter an answer already on its way.
    const DependencyStatus status = Dependencies();
    std::lock_guard lock(m_mutex);
    // Each call adds a thread, and finished ones stay in the list until the destructor joins them.
    // An empty callback is allowed and does nothing.
    m_threads.emplace_back([done = std::move(done), status] {
        if (done) done(status);
    });
}

void JournalAnalytics::SetCollectionEnabled(bool enabled) {
    std::lock_guard lock(m_mutex);
    m_collectionEnabled = enabled;
}

bool JournalAnalytics::CollectionEnabled() const {
    std::lock_guard lock(m_mutex);
    return m_collectionEnabled;
}

void JournalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    nlohmann::json params = nlohmann::json::object();
    for (const auto& p : parameters) {
        // One generic lambda serves both alternatives, so a double stays a number in the journal
        // and a string stays text.
        std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    }
    m_journal.Record(ServiceEvent{"analytics", "log_event", name, std::nullopt, std::move(params)});
}

void JournalAnalytics::SetUserId(const std::string& id) {
    std::lock_guard lock(m_mutex);
    m_userId = id;
}

void JournalAnalytics::SetCustomKey(const std::string& key, const std::string& value) {
    std::lock_guard lock(m_mutex);
    m_customKeys[key] = value;
}

std::string JournalAnalytics::UserId() const {
    std::lock_guard lock(m_mutex);
    return m_userId;
}

std::string JournalAnalytics::CustomKey(const std::string& key) const {
    std::lock_guard lock(m_mutex);
    auto it = m_customKeys.find(key);
    // Returns a copy made under the lock, so the caller's string is unaffected by a later
    // SetCustomKey.
    return it == m_customKeys.end() ? std::string() : it->second;
}

void JournalAnalytics::CrashLog(const std::string& line) {
    m_journal.Record(ServiceEvent{"analytics", "crash_log", "log", std::nullopt, {{"line", line}}});
}

}  // namespace engine
