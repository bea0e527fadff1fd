#pragma once

#include <array>
#include <string>

namespace engine {
class AttributionService;
}

namespace game {

// The event tokens of the attribution service: settings of the build, never logged.
struct AttributionTokens {
    // Milestones at level identifiers 10, 20, 30, 40 and 50.
    std::array<std::string, 5> milestones;
};

// Sends the attribution service's level-start events.
class AttributionAnalyticsManager {
  public:
    AttributionAnalyticsManager(engine::AttributionService& service, AttributionTokens tokens)
        : m_service(service), m_tokens(std::move(tokens)) {}

    void SendLevelStarted(int levelId, int levelCounter);

  private:
    engine::AttributionService& m_service;
    AttributionTokens m_tokens;
};

}  // namespace game
