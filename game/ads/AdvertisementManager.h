#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/time/Sequence.h"
#include "game/core/GameTypes.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class AdService;
class RectTransform;
enum class RewardedResult;
}  // namespace engine

namespace game {

// The game's one door to the ad SDK: starts it with the game's ad units, loads the
// banner, paces the level-end interstitials and runs the rewarded ads of the
// buttons that offer them, calling each button back with the result.
class AdvertisementManager : public engine::Component {
  public:
    static AdvertisementManager* Instance;
    static constexpr const char* INTER_ACTIVATED = "INTER_ACTIVATED";

    bool isChineBuild = false;
    float interCounter = 0.0f;
    float interCounterMax = 30.0f;
    // One identifier each, from the build's settings.
    std::vector<std::string> _interstitialAdUnits;
    std::vector<std::string> _rewardedVideoAdUnits;
    std::vector<std::string> _bannerAdUnits;
    bool IsSdkInitialized = false;
    bool bannerLoaded = false;
    std::string _adButtonName;
    std::vector<std::function<void()>> OnRewardedFinished;
    std::vector<std::function<void()>> OnRewardedSkipped;
    std::vector<std::function<void()>> OnRewardedFailed;
    // After every finished rewarded ad, after the button's own callback.
    static engine::Event<>& OnAnyRewardedCompleted();

    // `hasInterstitial` (may be empty) learns whether an interstitial was ready.
    void ShowInter(ADType aDType, std::function<void(bool)> hasInterstitial = {});
    // One rewarded ad at a time: a request while one is pending is ignored.
    void ShowRewarded(const std::string& adButtonName, engine::RectTransform* buttonTransform,
                      std::function<void()> onFinished, std::function<void()> onSkipped,
                      std::function<void()> onFailed, std::function<void(bool)> hasRewarded = {});
    void HasRewardedAD(const std::function<void(bool)>& isRewardedAvailable);
    bool HasPassedTimeOut() const { return interCounter >= interCounterMax; }
    void RequestRewarded();
    void SetInterstitialPref(int value);
    int GetInterstitialPref() const;
    bool RewardedPending() const { return m_rewardedPending; }
    engine::AdService& AdManager();

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Sequence InterCounterRoutine();
    void OnSdkInitialized(const std::string& adUnit);
    void OnRewardedResult(engine::RewardedResult result);
    void OnInterstitialClosed();
    static void ResumeTime(engine::Scene& scene);

    bool m_rewardedPending = false;
    engine::Subscription m_initialized, m_loaded;
};

}  // namespace game
