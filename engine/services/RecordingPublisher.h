#pragma once

#include "engine/services/JournalPublisher.h"

namespace engine {

// The publisher for tests and scripted runs: events stay in the journal in memory, and the remote
// values are only those set in code or by a script.
class RecordingPublisher final : public JournalPublisher {
  public:
    explicit RecordingPublisher(EventJournal& journal) : JournalPublisher(journal) {}

    void SetUserId(std::string id) { m_userId = std::move(id); }
};

}  // namespace engine
