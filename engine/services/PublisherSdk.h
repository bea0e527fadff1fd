#pragma once

#include "engine/services/EventJournal.h"
#include "engine/services/RemoteConfig.h"

#include <cstdint>
#include <map>
#include <string>

namespace engine {

// A parameter set of the publisher's analytics: named ints and named strings.
struct EventParams {
    std::map<std::string, int> ints;
    std::map<std::string, std::string> strings;

    EventParams& Int(std::string name, int value) {
        ints[std::move(name)] = value;
        return *this;
    }
    EventParams& String(std::string name, std::string value) {
        strings[std::move(name)] = std::move(value);
        return *this;
    }
    nlohmann::json ToJson() const;
};

// The publisher's SDK: level progress, custom events, transactions, and its
// remote configuration. Every call lands in the journal.
class PublisherSdk {
  public:
    explicit PublisherSdk(EventJournal& journal) : m_journal(journal) {}

    void LevelStarted(int level, const EventParams& params = {});
    void LevelCompleted(int level, const EventParams& params = {});
    void LevelFailed(int level, const EventParams& params = {});
    void CustomEvent(const std::string& name, int level, const EventParams& params = {});
    void Transaction(const std::string& type, int level, std::int64_t amount, std::int64_t finalAmount,
                     const std::string& source);

    RemoteConfig& Remote() { return m_remote; }
    const RemoteConfig& Remote() const { return m_remote; }
    const std::string& UserId() const { return m_userId; }

  private:
    void Send(const char* type, const std::string& name, int level, nlohmann::json params);

    EventJournal& m_journal;
    RemoteConfig m_remote;
    std::string m_userId = "desktop-player";
};

}  // namespace engine
