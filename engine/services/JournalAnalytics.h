#pragma once

#include "engine/services/AnalyticsService.h"
#include "engine/services/EventJournal.h"

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

namespace engine {

// What the desktop and recording backends share: events and crash lines go to the journal, the
// start-up check answers from a thread of its own.
class JournalAnalytics : public AnalyticsService {
  public:
    JournalAnalytics(const JournalAnalytics&) = delete;
    JournalAnalytics& operator=(const JournalAnalytics&) = delete;
    // Joins the start-up check's threads.
    ~JournalAnalytics() override;

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
    void SetCollectionEnabled(bool enabled) override;
    bool CollectionEnabled() const override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserId(const std::string& id) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;
    void CrashLog(const std::string& line) override;
    std::string UserId() const override;
    std::string CustomKey(const std::string& key) const override;

  protected:
    explicit JournalAnalytics(EventJournal& journal) : m_journal(journal) {}
    // What the start-up check answers.
    virtual DependencyStatus Dependencies() const = 0;

  private:
    EventJournal& m_journal;
    mutable std::mutex m_mutex;
    bool m_collectionEnabled = false;
    std::string m_userId;
    std::map<std::string, std::string> m_customKeys;
    std::vector<std::thread> m_threads;
};

// On a desktop nothing is missing.
class DesktopAnalytics final : public JournalAnalytics {
  public:
    explicit DesktopAnalytics(EventJournal& journal) : JournalAnalytics(journal) {}

  protected:
    DependencyStatus Dependencies() const override { return DependencyStatus::Available; }
};

// For tests: the start-up check answers what the test set.
class RecordingAnalytics final : public JournalAnalytics {
  public:
    explicit RecordingAnalytics(EventJournal& journal) : JournalAnalytics(journal) {}
    void SetDependencyStatus(DependencyStatus status) { m_status = status; }

  protected:
    DependencyStatus Dependencies() const override { return m_status; }

  private:
    std::atomic<DependencyStatus> m_status = DependencyStatus::Available;
};

}  // namespace engine
