/*
 * Gives publisher backends a shared base that journals each call and owns the remote values.
 * Subclasses supply the journal and may fill the remote values or override Update.
 */
#pragma once

#include "engine/services/EventJournal.h"
#include "engine/services/PublisherSdk.h"

namespace engine {

// What the desktop and recording publishers share: every call lands in the journal, and the remote
// values are held here.
class JournalPublisher : public PublisherSdk {
  public:
    void LevelStarted(int level, const EventParams& params = {}) override;
    void LevelCompleted(int level, const EventParams& params = {}) override;
    void LevelFailed(int level, const EventParams& params = {}) override;
    void CustomEvent(const std::string& name, int level, const EventParams& params = {}) override;
    void Transaction(const std::string& type, int level, std::int64_t amount, std::int64_t finalAmount,
                     const std::string& source) override;

    // Hands out the held object itself, so a change made through this reference is what later
    // readers see.
    RemoteConfig& Remote() override { return m_remote; }
    const RemoteConfig& Remote() const override { return m_remote; }
    const std::string& UserId() const override { return m_userId; }

  protected:
    // Protected, so only a subclass can be created.
    explicit JournalPublisher(EventJournal& journal) : m_journal(journal) {}
    std::string m_userId = "desktop-player";

  private:
    void Send(const char* type, const std::string& name, int level, nlohmann::json params);

    // Held by reference and not owned: the journal must outlive the publisher.
    EventJournal& m_journal;
    RemoteConfig m_remote;
};

}  // namespace engine
