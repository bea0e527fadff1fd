/*
 * Loads remote values from an optional file, and polls its modification time from Update to load
 * it again after a change.
 */
#include "engine/services/DesktopPublisher.h"

#include "engine/core/Log.h"

namespace engine {

DesktopPublisher::DesktopPublisher(EventJournal& journal, std::optional<std::filesystem::path> remoteFile)
    : JournalPublisher(journal), m_file(std::move(remoteFile)) {}

Result<void> DesktopPublisher::LoadRemoteFile() {
    if (!m_file) return {};
    std::error_code ec;
    // Taken before the load, so a write during reading shows up as a newer time at a later poll. A
    // file that fails to load is likewise not retried until its time changes.
    m_fileTime = std::filesystem::last_write_time(*m_file, ec);
    if (auto loaded = Remote().LoadFile(*m_file); !loaded) return loaded;
    Log::Info("Remote config '{}' read: {} values", m_file->string(), Remote().Values().size());
    return {};
}

void DesktopPublisher::Update(float realTime) {
    if (!m_file || realTime < m_nextPoll) return;
    m_nextPoll = realTime + kPollSeconds;
    std::error_code ec;
    const auto time = std::filesystem::last_write_time(*m_file, ec);
    if (ec || time == m_fileTime) return;
    if (auto loaded = LoadRemoteFile(); !loaded) Log::Error("{}", loaded.Error());
}

}  // namespace engine
