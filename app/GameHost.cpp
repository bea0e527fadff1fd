#include "app/GameHost.h"

#include "engine/core/Log.h"

namespace app {

// A scene without widgets or services only says what it could not do.

bool GameHost::ClickWidget(std::string_view /*name*/) {
    return false;
}

void GameHost::SetRemoteValue(const std::string& key, const nlohmann::json& value) {
    engine::Log::Warning("Remote value {} = {} ignored: this scene has no remote configuration", key,
                         value.dump());
}

void GameHost::SetRewardedAdOutcome(RewardedAdOutcome /*outcome*/) {
    engine::Log::Warning("Rewarded ad outcome ignored: this scene has no ads");
}

void GameHost::SetInterstitialReady(bool /*ready*/) {
    engine::Log::Warning("Interstitial readiness ignored: this scene has no ads");
}

}  // namespace app
