#pragma once

#include "engine/core/Component.h"
#include "game/analytics/AttributionAnalyticsManager.h"

#include <memory>
#include <string>

namespace game {

// One operation per kind of event the game reports, forwarded to the publisher
// SDK or the attribution service.
class AnalyticsManager : public engine::Component {
  public:
    static AnalyticsManager* instance;
    AttributionTokens attributionTokens;
    std::unique_ptr<AttributionAnalyticsManager> attributionAnalyticsManager;

    void SendLevelStarted(int levelId);
    void SendButtonTapped(int levelId, const std::string& buttonType);
    void SendRwButton(int levelId, const std::string& buttonType, const std::string& itemName);
    void SendCharacterHit(int levelId, const std::string& itemName);
    void SendUpgradeButtonTapped(int levelId, const std::string& buttonType, const std::string& itemName);
    void SendTransactionEvent(int levelId, const std::string& currency, int changeAmount, int finalAmount,
                              const std::string& source);
    // "CollectedMoney" is the level-end total with the ladder finish on, else the money collected in the run.
    // The money reported is the level's own: the ladder's total, or what the couple collected.
    void SendLevelCompleted();
    void SendQualityDetection(int levelId, const std::string& info);

    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace game
