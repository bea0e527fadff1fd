#pragma once

#include "engine/core/BackgroundQueue.h"
#include "engine/core/Event.h"

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class RewardedResult { Failed = 0, Skipped = 1, Finished = 2 };
enum class AdFormat { Interstitial, Rewarded };

const char* ToString(AdFormat format);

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

struct AdUnits {
    std::vector<std::string> rewarded;
    std::vector<std::string> interstitial;
    std::vector<std::string> banner;
};

// The ad that covers the game right now, as a card on screen shows it.
struct ShownAd {
    AdFormat format = AdFormat::Interstitial;
    std::string placement;
    float secondsLeft = 0.0f;  // of the countdown, in real time
    bool closable = false;     // an interstitial's close button is there
};

// The advertising SDK as the game sees it. One ad is on screen at a time; its
// result arrives on the main thread in a later frame, never inside the show
// call, as a phone's SDK does. Impressions are reported from a thread of their own.
class AdService {
  public:
    using ImpressionHandler = std::function<void(const std::string& adUnitId, const AdImpression&)>;

    AdService() = default;
    AdService(const AdService&) = delete;
    AdService& operator=(const AdService&) = delete;
    virtual ~AdService();

    // Every unit reports itself initialised in the next frame.
    void Start(AdUnits units);
    bool Started() const { return m_started; }
    const AdUnits& Units() const { return m_units; }

    Event<const std::string&> OnInitialized;
    Event<const std::string&, int> OnAdLoaded;  // ad unit, height in pixels
    Event<const std::string&> OnAdClicked;
    Event<const std::string&> OnInterstitialShown;

    virtual bool IsRewardedAvailable() const = 0;
    virtual bool IsInterstitialReady() const = 0;
    // False, and no callback ever, when the ad cannot be shown now (another is on screen).
    bool ShowRewarded(const std::string& placement, std::function<void(RewardedResult)> done);
    bool ShowInterstitial(const std::string& placement, std::function<void()> closed);
    // The banner strip appears with the next frame and stays.
    void LoadBanner();
    bool BannerShown() const { return m_bannerShown; }

    const std::optional<ShownAd>& Shown() const { return m_shown; }
    int InterstitialsShown() const { return m_interstitialsShown; }
    int RewardedShown() const { return m_rewardedShown; }

    // The card's button: closes an interstitial once it may be closed, skips a rewarded ad.
    void PressCardButton();
    // Once a frame, with the frame's real seconds.
    void Update(float realSeconds);

    void AddImpressionHandler(ImpressionHandler handler);
    // Reports an impression from the impressions' thread; callable from any thread.
    void RaiseImpression(const std::string& adUnitId, const AdImpression& impression);
    // Returns once every impression raised so far is reported (tests, shutdown).
    void WaitForImpressions();

  protected:
    // The backend fills in the countdown of an ad going on screen.
    virtual void Present(ShownAd& ad) = 0;
    // The backend's clock for the ad on screen; it closes the ad when its time comes.
    virtual void Advance(ShownAd& ad, float realSeconds) = 0;
    void Close(RewardedResult result);
    void ReportImpression(AdFormat format);

  private:
    bool Show(AdFormat format, const std::string& placement);

    AdUnits m_units;
    bool m_started = false;
    bool m_initialisedReported = true;
    bool m_bannerRequested = false;
    bool m_bannerShown = false;
    std::optional<ShownAd> m_shown;
    std::function<void(RewardedResult)> m_rewardedDone;
    std::function<void()> m_interstitialClosed;
    int m_interstitialsShown = 0;
    int m_rewardedShown = 0;
    std::mutex m_handlersMutex;
    std::vector<ImpressionHandler> m_impressionHandlers;
    // Last, so it stops before the handlers it runs are gone.
    BackgroundQueue m_impressionReports;
};

}  // namespace engine
