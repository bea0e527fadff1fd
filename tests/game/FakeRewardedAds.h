#pragma once

#include "game/ads/RewardedAds.h"

#include <string>
#include <vector>

namespace gametest {

// Rewarded ads that a test ends by hand, as the player would by watching or closing one.
struct FakeRewardedAds : game::RewardedAds {
    struct Shown {
        std::string adButtonName;
        game::RewardedCallbacks callbacks;
    };
    std::vector<Shown> shown;

    void ShowRewarded(const std::string& adButtonName, game::RewardedCallbacks callbacks) override {
        shown.push_back({adButtonName, std::move(callbacks)});
    }
    void Finish() { shown.back().callbacks.onFinished(); }
    void Skip() { shown.back().callbacks.onSkipped(); }
};

}  // namespace gametest
