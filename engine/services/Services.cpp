#include "engine/services/Services.h"

namespace engine {

Services::Services(std::unique_ptr<EventJournal> journal, std::unique_ptr<HapticDevice> rumble)
    : m_journal(std::move(journal)),
      m_publisher(*m_journal),
      m_attribution(*m_journal),
      m_analytics(*m_journal),
      m_haptics(std::move(rumble)) {}

std::unique_ptr<Services> Services::Recording() {
    return std::unique_ptr<Services>(new Services(std::make_unique<EventJournal>(), nullptr));
}

std::unique_ptr<Services> Services::Desktop(const std::filesystem::path& dataDir) {
    return std::unique_ptr<Services>(
        new Services(std::make_unique<EventJournal>(dataDir / "events.jsonl"), OpenSdlRumble()));
}

}  // namespace engine
