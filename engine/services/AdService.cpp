/*
 * Keeps at most one ad on screen and settles its outcome. Show records the ad in m_shown and calls
 * Present, Update passes real time to Advance while it is shown, and Close clears it and calls the
 * stored callback. Update also raises the banner and initialisation events. Impressions reach
 * their handlers through work posted to m_impressionReports.
 */
#include "engine/services/AdService.h"

#include "engine/core/Log.h"

#include <utility>

namespace engine {

const char* ToString(AdFormat format) {
    return format == AdFormat::Rewarded ? "rewarded" : "interstitial";
}

AdService::~AdService() {
    WaitForImpressions();
}

void AdService::Start(AdUnits units) {
    m_units = std::move(units);
    m_started = true;
    // Makes the next Update report the new units as initialised.
    m_initialisedReported = false;
}

bool AdService::ShowRewarded(const std::string& placement, std::function<void(RewardedResult)> done) {
    // A refused request returns false without calling done, and leaves the callback of the ad on
    // screen untouched.
    if (!Show(AdFormat::Rewarded, placement)) return false;
    m_rewardedDone = std::move(done);
    return true;
}

bool AdService::ShowInterstitial(const std::string& placement, std::function<void()> closed) {
    if (!Show(AdFormat::Interstitial, placement)) return false;
    m_interstitialClosed = std::move(closed);
    return true;
}

bool AdService::Show(AdFormat format, const std::string& placement) {
    if (m_shown) {
        Log::Warning("An ad for '{}' was asked for while another is on screen", placement);
        return false;
    }
    Log::Info("{} ad shown for '{}'", format == AdFormat::Rewarded ? "Rewarded" : "Interstitial", placement);
    m_shown = ShownAd{format, placement};
    Present(*m_shown);
    return true;
}

void AdService::LoadBanner() {
    m_bannerRequested = true;
}

void AdService::PressCardButton() {
    if (!m_shown) return;
    // The button ends a rewarded ad early as Skipped, whereas an interstitial ignores it until
    // closable.
    if (m_shown->format == AdFormat::Rewarded) {
        Close(RewardedResult::Skipped);
    } else if (m_shown->closable) {
        Close(RewardedResult::Finished);
    }
}

void AdService::Update(float realSeconds) {
    // A banner asked for in this frame loads in the next one.
    if (m_bannerRequested && !m_bannerShown) {
        // The request stays set, so this flag is what stops a load on every frame.
        m_bannerShown = true;
        if (!m_units.banner.empty()) OnAdLoaded.Raise(m_units.banner.front(), 50);
    }
    if (!m_initialisedReported) {
        // Set before raising, so a listener that calls Update again does not start the reports
        // over.
        m_initialisedReported = true;
        for (const auto* list : {&m_units.rewarded, &m_units.banner, &m_units.interstitial}) {
            for (const std::string& unit : *list) OnInitialized.Raise(unit);
        }
    }
    if (m_shown) Advance(*m_shown, realSeconds);
}

void AdService::Close(RewardedResult result) {
    if (!m_shown) return;
    const AdFormat format = m_shown->format;
    // Cleared before the callback runs, so that the callback can show the next ad; Show would
    // refuse it otherwise.
    m_shown.reset();
    if (format == AdFormat::Rewarded) {
        // A skipped ad counts as shown and a failed one does not, but the callback runs for both.
        if (result != RewardedResult::Failed) ++m_rewardedShown;
        if (auto done = std::exchange(m_rewardedDone, nullptr)) done(result);
    } else {
        ++m_interstitialsShown;
        if (auto closed = std::exchange(m_interstitialClosed, nullptr)) closed();
    }
}

// Reports the format's first unit, at 0.01 USD for a rewarded ad and 0.005 for an interstitial;
// without units nothing is raised.
void AdService::ReportImpression(AdFormat format) {
    const bool rewarded = format == AdFormat::Rewarded;
    const std::vector<std::string>& units = rewarded ? m_units.rewarded : m_units.interstitial;
    if (units.empty()) return;
    if (format == AdFormat::Interstitial) OnInterstitialShown.Raise(units.front());
    RaiseImpression(units.front(),
                    AdImpression{units.front(), "house", ToString(format), rewarded ? "REWARDED" : "INTER",
                                 rewarded ? 0.01 : 0.005, "USD", "estimated"});
}

void AdService::AddImpressionHandler(ImpressionHandler handler) {
    std::lock_guard lock(m_handlersMutex);
    m_impressionHandlers.push_back(std::move(handler));
}

void AdService::RaiseImpression(const std::string& adUnitId, const AdImpression& impression) {
    std::vector<ImpressionHandler> handlers;
    {
        std::lock_guard lock(m_handlersMutex);
        // Handlers run from this copy, outside the lock; one added later misses this impression.
        handlers = m_impressionHandlers;
    }
    m_impressionReports.Post([handlers = std::move(handlers), adUnitId, impression] {
        for (const auto& h : handlers) h(adUnitId, impression);
    });
}

void AdService::WaitForImpressions() {
    m_impressionReports.Wait();
}

}  // namespace engine
