#pragma once

#include "engine/services/AdService.h"

namespace engine {

// Ads for tests and scripted runs: an ad closes in the frame after it was shown,
// with the outcome set beforehand; nothing is drawn.
class RecordingAdService final : public AdService {
  public:
    bool IsRewardedAvailable() const override { return m_rewardedAvailable; }
    bool IsInterstitialReady() const override { return m_interstitialReady; }

    void SetNextRewardedResult(RewardedResult result) { m_nextResult = result; }
    void SetRewardedAvailable(bool available) { m_rewardedAvailable = available; }
    void SetInterstitialReady(bool ready) { m_interstitialReady = ready; }

  protected:
    void Present(ShownAd&) override {}
    void Advance(ShownAd& ad, float realSeconds) override;

  private:
    bool m_rewardedAvailable = true;
    bool m_interstitialReady = true;
    RewardedResult m_nextResult = RewardedResult::Finished;
};

}  // namespace engine
