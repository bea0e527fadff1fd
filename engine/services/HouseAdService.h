#pragma once

#include "engine/services/AdService.h"

namespace engine {

// The desktop's own ads: there is always one to show. An interstitial counts down
// and then offers its close button; a rewarded ad can be skipped during its
// countdown and counts as watched when the countdown ends. The game draws the card.
class HouseAdService final : public AdService {
  public:
    static constexpr float kInterstitialSeconds = 3.0f;
    static constexpr float kRewardedSeconds = 5.0f;

    bool IsRewardedAvailable() const override { return true; }
    bool IsInterstitialReady() const override { return true; }

  protected:
    void Present(ShownAd& ad) override;
    void Advance(ShownAd& ad, float realSeconds) override;
};

}  // namespace engine
