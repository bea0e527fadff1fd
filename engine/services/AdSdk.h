#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

enum class RewardedResult { Finished, Skipped, Failed };

// What the mediation layer reports for one shown ad.
struct AdImpression {
    std::string adUnitId;
    std::string networkName;
    std::string adUnitName;
    std::string adFormat;
    std::optional<double> revenue;
    std::string currency = "USD";
    std::string precision = "estimated";
};

// The publisher's advertising SDK. The desktop has no ad network: the outcome
// of the next rewarded ad and the interstitial readiness are set by the player
// (a house ad) or by a script; impressions are raised on another thread, like
// the real SDK's off-main-thread variant.
class AdSdk {
  public:
    using ImpressionHandler = std::function<void(const std::string& adUnitId, const AdImpression&)>;

    AdSdk() = default;
    AdSdk(const AdSdk&) = delete;
    AdSdk& operator=(const AdSdk&) = delete;
    ~AdSdk();

    void Start(std::vector<std::string> rewardedUnits, std::vector<std::string> interstitialUnits,
               std::vector<std::string> bannerUnits);
    bool Started() const { return m_started; }

    bool IsRewardedAvailable() const { return m_rewardedAvailable; }
    // Plays a rewarded ad; `done` gets the outcome when it closes (PollClosed).
    void ShowRewarded(const std::string& placement, std::function<void(RewardedResult)> done);
    bool IsInterstitialReady() const { return m_interstitialReady; }
    void ShowInterstitial(const std::string& placement, std::function<void()> closed);
    void ShowBanner() { m_bannerShown = true; }
    void HideBanner() { m_bannerShown = false; }
    bool BannerShown() const { return m_bannerShown; }
    bool AdShowing() const { return m_pendingRewarded || m_pendingInterstitial; }

    // Closes the ad on screen, calling its callback on the main thread.
    void CloseShownAd();

    // Scripted and house-ad control.
    void SetNextRewardedResult(RewardedResult result) { m_nextResult = result; }
    void SetRewardedAvailable(bool available) { m_rewardedAvailable = available; }
    void SetInterstitialReady(bool ready) { m_interstitialReady = ready; }

    void AddImpressionHandler(ImpressionHandler handler);
    // Reports an impression from a thread of its own; callable from any thread.
    void RaiseImpression(const std::string& adUnitId, const AdImpression& impression);
    // Joins the impression threads (tests, shutdown).
    void WaitForImpressions();

  private:
    std::vector<std::string> m_rewardedUnits, m_interstitialUnits, m_bannerUnits;
    bool m_started = false;
    bool m_rewardedAvailable = true;
    bool m_interstitialReady = true;
    bool m_bannerShown = false;
    RewardedResult m_nextResult = RewardedResult::Finished;
    std::function<void(RewardedResult)> m_pendingRewarded;
    std::function<void()> m_pendingInterstitial;
    std::mutex m_handlersMutex;
    std::vector<ImpressionHandler> m_impressionHandlers;
    std::mutex m_threadsMutex;
    std::vector<std::thread> m_impressionThreads;
};

}  // namespace engine
