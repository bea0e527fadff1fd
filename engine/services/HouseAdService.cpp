/*
 * Sets the countdown for an ad going on screen and runs it down each frame, finishing a rewarded
 * ad or making an interstitial closable.
 */
#include "engine/services/HouseAdService.h"

#include <algorithm>

namespace engine {

void HouseAdService::Present(ShownAd& ad) {
    ad.secondsLeft = ad.format == AdFormat::Rewarded ? kRewardedSeconds : kInterstitialSeconds;
    ReportImpression(ad.format);
}

void HouseAdService::Advance(ShownAd& ad, float realSeconds) {
    // Clamped at zero: 0.1 s left and a 0.25 s frame gives 0.
    ad.secondsLeft = std::max(0.0f, ad.secondsLeft - realSeconds);
    if (ad.secondsLeft > 0.0f) return;
    if (ad.format == AdFormat::Rewarded) {
        Close(RewardedResult::Finished);
    } else {
        ad.closable = true;
    }
}

}  // namespace engine
