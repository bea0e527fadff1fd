/*
 * Reports level starts to the attribution service, preceded at identifiers 10 to 50 in steps of
 * ten by a milestone event.
 */
#include "game/analytics/AttributionAnalyticsManager.h"

#include "engine/services/AttributionService.h"

namespace game {

void AttributionAnalyticsManager::SendLevelStarted(int levelId, int levelCounter) {
    if (levelId % 10 == 0 && levelId >= 10 && levelId <= 50) {
        // Level 30 gives 30 / 10 - 1 = 2; the range check above keeps the index within 0 to 4.
        const std::size_t milestone = static_cast<std::size_t>(levelId / 10 - 1);
        m_service.Track({"milestone_level_" + std::to_string(levelId), m_tokens.milestones[milestone], {}});
    }
    const std::string text =
        "started_level_" + std::to_string(levelId) + "_levelid_" + std::to_string(levelCounter);
    m_service.Track({text, text, {{text, std::to_string(levelCounter)}}});
}

}  // namespace game
