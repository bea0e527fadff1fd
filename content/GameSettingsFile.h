#pragma once

#include "engine/core/Result.h"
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

    // A file that is missing or not a JSON object fails; a value of the wrong kind keeps its built-in one.
    static engine::Result<GameSettingsFile> Load(const std::filesystem::path& file);
};

}  // namespace content
