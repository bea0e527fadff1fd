/*
 * Ends a shown ad on its first Advance; a rewarded ad set to Failed closes without reporting an
 * impression, and other formats finish whatever the preset.
 */
#include "engine/services/RecordingAdService.h"

namespace engine {

void RecordingAdService::Advance(ShownAd& ad, float /*realSeconds*/) {
    const bool rewarded = ad.format == AdFormat::Rewarded;
    if (!rewarded || m_nextResult != RewardedResult::Failed) ReportImpression(ad.format);
    Close(rewarded ? m_nextResult : RewardedResult::Finished);
}

}  // namespace engine
