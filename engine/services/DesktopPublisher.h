#pragma once

#include "engine/core/Result.h"
#include "engine/services/JournalPublisher.h"

#include <filesystem>
#include <optional>

namespace engine {

// The publisher on a desktop: events go to the journal (and so to events.jsonl), remote values come
// from a JSON object file and are read again when the file changes.
class DesktopPublisher final : public JournalPublisher {
  public:
    // Without a file the built-in defaults of every value apply.
    DesktopPublisher(EventJournal& journal, std::optional<std::filesystem::path> remoteFile);

    // Reads the file now; a file that cannot be used keeps the values in force.
    Result<void> LoadRemoteFile();
    // About once a second, reads the file again when its modification time changed; a bad file is logged.
    void Update(float realTime) override;

  private:
    static constexpr float kPollSeconds = 1.0f;

    std::optional<std::filesystem::path> m_file;
    std::filesystem::file_time_type m_fileTime{};
    float m_nextPoll = 0.0f;
};

}  // namespace engine
