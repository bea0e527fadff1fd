#pragma once

#include <functional>
#include <string>

namespace game {

// How a rewarded ad ended; the one that fits runs once, later, on the main thread.
struct RewardedCallbacks {
    std::function<void()> onFinished;
    std::function<void()> onSkipped;
    std::function<void()> onFailed;
};

// What the rewarded offers need from the ads: show one for a named button.
// Nothing is called back when no ad is available.
class RewardedAds {
  public:
    virtual ~RewardedAds() = default;
    virtual void ShowRewarded(const std::string& adButtonName, RewardedCallbacks callbacks) = 0;
};

}  // namespace game
