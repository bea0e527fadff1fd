/*
 * Starts the ad service and decides when an ad may be shown. Interstitials pass remote switches, a
 * starting level and a seconds counter, with a stored preference that lets a postponed one through
 * on the next call. Rewarded ads run one at a time: ShowRewarded queues the button's callbacks,
 * RequestRewarded opens the ad, and OnRewardedResult empties the queues and calls the list that
 * matches the result.
 */
#include "game/ads/AdvertisementManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/services/AdService.h"
#include "engine/services/Services.h"
#include "game/core/RemoteValues.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"

namespace game {

AdvertisementManager* AdvertisementManager::Instance = nullptr;

engine::Event<>& AdvertisementManager::OnAnyRewardedCompleted() {
    static engine::Event<> event;
    return event;
}

engine::AdService& AdvertisementManager::AdManager() {
    return GetScene().GetServices().Ads();
}

void AdvertisementManager::OnCreate() {
    // A second manager destroys its own object and leaves before touching the ad service, so the
    // first keeps its registration.
    if (Instance) {
        GetScene().Destroy(Object());
        return;
    }
    Instance = this;
    engine::AdUnits units;
    // The initialiser is positional: rewarded, interstitial, banner. With isChineBuild set, the
    // service starts with default-constructed units.
    if (!isChineBuild) units = {_rewardedVideoAdUnits, _interstitialAdUnits, _bannerAdUnits};
    engine::AdService& ads = AdManager();
    ads.Start(units);
    m_initialized = ads.OnInitialized.Add([this](const std::string& unit) { OnSdkInitialized(unit); });
}

void AdvertisementManager::OnDestroy() {
    // A duplicate that is being destroyed must not clear the pointer to the live manager.
    if (Instance == this) Instance = nullptr;
}

void AdvertisementManager::Start() {
    engine::AdService& ads = AdManager();
    m_loaded = ads.OnAdLoaded.Add([this](const std::string& unit, int) {
        if (!_bannerAdUnits.empty() && unit == _bannerAdUnits.front()) bannerLoaded = true;
    });
    interCounter = 0.0f;
    const RemoteValues remote(*this);
    interCounterMax = static_cast<float>(remote.inter_time_out());
    if (remote.inter_active()) {
        // Any running counter is stopped first; two routines together would advance interCounter
        // by 2 each second.
        StopAllSequences();
        interCounter = 0.0f;
        StartSequence(InterCounterRoutine());
    }
}

engine::Sequence AdvertisementManager::InterCounterRoutine() {
    for (;;) {
        co_await engine::WaitSeconds(1.0f);
        interCounter += 1.0f;
    }
}

void AdvertisementManager::OnSdkInitialized(const std::string& adUnit) {
    if (!_bannerAdUnits.empty() && adUnit == _bannerAdUnits.front() && RemoteValues(*this).banner_active()) {
        AdManager().LoadBanner();
    }
    IsSdkInitialized = true;
}

void AdvertisementManager::SetInterstitialPref(int value) {
    GetScene().GetServices().Prefs().SetInt(INTER_ACTIVATED, value);
}

int AdvertisementManager::GetInterstitialPref() const {
    return GetScene().GetServices().Prefs().GetInt(INTER_ACTIVATED, 0);
}

void AdvertisementManager::ShowInter(ADType aDType, std::function<void(bool)> hasInterstitial) {
    const RemoteValues remote(*this);
    const int level = LevelManager::Instance ? LevelManager::Instance->CurrentLevel() : 1;
    // The first level with interstitials is one above the remote value: with a value of 3, levels
    // 1 to 3 are refused and level 4 passes.
    if (!remote.inter_active() || level < remote.inter_starting_level() + 1 ||
        (aDType == ADType::AfterBoxOpened && remote.inter_after_continue())) {
        if (hasInterstitial) hasInterstitial(false);
        return;
    }
    // Stored before the ad opens because OnInterstitialClosed reads it to decide whether to end
    // the level.
    GameManager::currentAdType = aDType;
    engine::AdService& ads = AdManager();
    const bool ready = ads.IsInterstitialReady();
    // Reports readiness only: the caller can hear true while the pacing below still holds the ad
    // back.
    if (hasInterstitial) hasInterstitial(ready);
    if (!ready) return;
    // Either enough seconds have passed or an earlier call was postponed. At 12 of 30 seconds the
    // first call only stores 1; the next one gets through whatever the counter says.
    if (HasPassedTimeOut() || GetInterstitialPref() == 1) {
        if (RemoteValues(*this).inter_active()) {
            engine::Log::Info("isInterstitialReady: Active");
            SetInterstitialPref(0);
            // When the ad does not open, the closing steps are run by hand, so the time scale is
            // restored and an AfterBoxOpened level still ends.
            if (!ads.ShowInterstitial(ToString(aDType), [this] { OnInterstitialClosed(); })) {
                OnInterstitialClosed();
            }
            return;
        }
    } else {
        if (remote.inter_active()) SetInterstitialPref(1);
        if (aDType != ADType::AfterBoxOpened) return;
    }
    // An AfterBoxOpened request that the pacing held back has no closing callback to wait for, so
    // the level is won here.
    if (GameManager::Instance) GameManager::Instance->GameOver(GameResult::Win);
}

void AdvertisementManager::ShowRewarded(const std::string& adButtonName, engine::RectTransform*,
                                        std::function<void()> onFinished, std::function<void()> onSkipped,
                                        std::function<void()> onFailed,
                                        std::function<void(bool)> hasRewarded) {
    // Refusing before anything is queued keeps this request's callbacks out of the lists of the ad
    // already running.
    if (m_rewardedPending) {
        engine::Log::Info("Rewarded request '{}' ignored: '{}' is still on screen", adButtonName,
                          _adButtonName);
        return;
    }
    if (!IsSdkInitialized) {
        if (hasRewarded) hasRewarded(false);
        return;
    }
    engine::AdService& ads = AdManager();
    if (!ads.IsRewardedAvailable()) return;
    // Runs before the ad is requested, so the caller can freeze its state, such as the offered
    // amount, ahead of any result.
    if (hasRewarded) hasRewarded(true);
    _adButtonName = adButtonName;
    if (onFinished) OnRewardedFinished.push_back(std::move(onFinished));
    if (onSkipped) OnRewardedSkipped.push_back(std::move(onSkipped));
    if (onFailed) OnRewardedFailed.push_back(std::move(onFailed));
    RequestRewarded();
}

void AdvertisementManager::RequestRewarded() {
    engine::AdService& ads = AdManager();
    if (m_rewardedPending || !ads.IsRewardedAvailable()) return;
    // Set before the call: if the result arrived inside ShowRewarded, setting it afterwards would
    // leave the flag stuck at true.
    m_rewardedPending = true;
    const std::string placement = _adButtonName.empty() ? "rewarded" : _adButtonName;
    if (!ads.ShowRewarded(placement, [this](engine::RewardedResult r) { OnRewardedResult(r); })) {
        OnRewardedResult(engine::RewardedResult::Failed);
    }
}

void AdvertisementManager::HasRewardedAD(const std::function<void(bool)>& isRewardedAvailable) {
    if (isRewardedAvailable) isRewardedAvailable(AdManager().IsRewardedAvailable());
}

void AdvertisementManager::ResumeTime(engine::Scene& scene) {
    // Sets normal speed outright; a different scale in force before the ad is not brought back.
    scene.GetClock().SetTimeScale(1.0f);
}

void AdvertisementManager::OnRewardedResult(engine::RewardedResult result) {
    // Any rewarded result, even a failed one, restarts the interstitial wait and cancels a
    // postponed interstitial.
    interCounter = 0.0f;
    SetInterstitialPref(0);
    ResumeTime(GetScene());
    // The lists are taken first: a callback may ask for the next ad.
    const auto finished = std::exchange(OnRewardedFinished, {});
    const auto skipped = std::exchange(OnRewardedSkipped, {});
    const auto failed = std::exchange(OnRewardedFailed, {});
    _adButtonName.clear();
    // Cleared before the callbacks run, or a request made from one of them would be ignored.
    m_rewardedPending = false;
    switch (result) {
        case engine::RewardedResult::Failed:
            for (const auto& callback : failed) callback();
            break;
        case engine::RewardedResult::Skipped:
            for (const auto& callback : skipped) callback();
            break;
        case engine::RewardedResult::Finished:
            for (const auto& callback : finished) callback();
            OnAnyRewardedCompleted().Raise();
            break;
    }
    // Cleared again because a callback may have called ShowInter, which can store 1.
    SetInterstitialPref(0);
}

void AdvertisementManager::OnInterstitialClosed() {
    ResumeTime(GetScene());
    if (GameManager::currentAdType == ADType::AfterBoxOpened && GameManager::Instance) {
        GameManager::Instance->GameOver(GameResult::Win);
    }
}

}  // namespace game
