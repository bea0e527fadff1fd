#pragma once

#include "game/analytics/AttributionAnalyticsManager.h"
#include "game/core/GameSettings.h"

#include <filesystem>
#include <string>
#include <vector>

namespace content {

// The build's settings: tokens and unit ids that never go to a log, the store
// address, the level-end timing and the feedback words.
struct GameSettingsFile {
    game::AttributionTokens attributionTokens;
    std::string adPlatform = "house";
    std::string storePage;
    std::vector<std::string> rewardedUnits, interstitialUnits, bannerUnits;
    game::GameSettings gameSettings;
    std::vector<std::string> feedbackWords;

    // A missing or bad file leaves the built-in values and logs why.
    static GameSettingsFile Load(const std::filesystem::path& file);
};

}  // namespace content
