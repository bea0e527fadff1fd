/*
 * Simulates showing ads: a Show call stores the caller's callback and raises an impression for the
 * first unit of its list, and CloseShownAd later runs the callback. Each impression calls its
 * handlers on a new thread, kept in m_impressionThreads until WaitForImpressions joins it. The two
 * mutexes guard just the handler and thread lists.
 */
#include "engine/services/AdSdk.h"

#include "engine/core/Log.h"

#include <utility>

namespace engine {

AdSdk::~AdSdk() {
    // Destroying a std::thread that is still joinable ends the process, so they are joined first.
    WaitForImpressions();
}

void AdSdk::Start(std::vector<std::string> rewardedUnits, std::vector<std::string> interstitialUnits,
                  std::vector<std::string> bannerUnits) {
    m_rewardedUnits = std::move(rewardedUnits);
    m_interstitialUnits = std::move(interstitialUnits);
    m_bannerUnits = std::move(bannerUnits);
    m_started = true;
}

void AdSdk::ShowRewarded(const std::string& placement, std::function<void(RewardedResult)> done) {
    if (!m_rewardedAvailable) {
        if (done) done(RewardedResult::Failed);
        return;
    }
    Log::Info("Rewarded ad shown for '{}'", placement);
    m_pendingRewarded = std::move(done);
    // An ad set to fail raises no impression; its callback still waits for CloseShownAd.
    if (m_nextResult != RewardedResult::Failed && !m_rewardedUnits.empty()) {
        RaiseImpression(m_rewardedUnits.front(), AdImpression{m_rewardedUnits.front(), "house", "rewarded",
                                                              "REWARDED", 0.01, "USD", "estimated"});
    }
}

void AdSdk::ShowInterstitial(const std::string& placement, std::function<void()> closed) {
    Log::Info("Interstitial shown for '{}'", placement);
    m_pendingInterstitial = std::move(closed);
    if (!m_interstitialUnits.empty()) {
        RaiseImpression(m_interstitialUnits.front(),
                        AdImpression{m_interstitialUnits.front(), "house", "interstitial", "INTER", 0.005,
                                     "USD", "estimated"});
    }
}

void AdSdk::CloseShownAd() {
    // The member is emptied before the callback runs, so a rewarded ad shown from inside it keeps
    // its own callback.
    if (auto done = std::exchange(m_pendingRewarded, nullptr)) done(m_nextResult);
    if (auto closed = std::exchange(m_pendingInterstitial, nullptr)) closed();
}

void AdSdk::AddImpressionHandler(ImpressionHandler handler) {
    std::lock_guard lock(m_handlersMutex);
    m_impressionHandlers.push_back(std::move(handler));
}

void AdSdk::RaiseImpression(const std::string& adUnitId, const AdImpression& impression) {
    std::vector<ImpressionHandler> handlers;
    {
        std::lock_guard lock(m_handlersMutex);
        // Handlers run from this copy, without the lock, so one of them may add another; that one
        // sees only later impressions.
        handlers = m_impressionHandlers;
    }
    std::lock_guard lock(m_threadsMutex);
    m_impressionThreads.emplace_back([handlers = std::move(handlers), adUnitId, impression] {
        for (const auto& h : handlers) h(adUnitId, impression);
    });
}

void AdSdk::WaitForImpressions() {
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(m_threadsMutex);
        // Joining under the lock would deadlock with a handler that raises another impression, so
        // the threads are swapped out first.
        threads.swap(m_impressionThreads);
    }
    for (auto& t : threads) {
        if (t.joinable()) t.join();
    }
}

}  // namespace engine
