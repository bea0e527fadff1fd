/*
 * Joins a pop-up's two buttons to the callbacks of its offer, holds back the decline button for a
 * while, and turns the endings of a rewarded ad into a grant, a decline or both. Connect must come
 * before AskForAd, which calls the offer's `isOpen`.
 */
#include "game/economy/OfferAnswers.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdvertisementManager.h"
#include "game/core/CoroutineHelper.h"

namespace game {

void OfferAnswers::Connect(Offer offer) {
    m_offer = std::move(offer);
    if (rewardedButton) m_accept = rewardedButton->onClick.Add([this] { m_offer.accept(); });
    if (loseButton) m_decline = loseButton->onClick.Add([this] { m_offer.decline(); });
}

void OfferAnswers::Disconnect() {
    m_declineDelay.Stop();
    m_accept.Reset();
    m_decline.Reset();
}

void OfferAnswers::Opened() {
    if (loseButton) loseButton->Object().SetActive(false);
    if (rewardedButton) rewardedButton->SetInteractable(true);
    // Reopening restarts the wait, so an earlier opening's timer cannot reveal the decline button
    // too soon.
    m_declineDelay.Stop();
    m_declineDelay = CoroutineHelper::Delayed(
        m_host,
        [this] {
            if (loseButton) loseButton->Object().SetActive(true);
        },
        kDeclineDelay);
}

void OfferAnswers::Closed() {
    m_declineDelay.Stop();
}

void OfferAnswers::AskForAd(std::function<void()> grant, std::function<void()> reportStarted) {
    AdvertisementManager* ads = AdvertisementManager::Instance;
    if (!ads || !m_offer.isOpen()) return;
    const engine::Handle<engine::Component> host(&m_host);
    // The host is checked first, because these answers are reached through `this` and the ad may
    // outlast the pop-up. The grant runs before the decline, since the decline closes the offer.
    const auto end = [this, host](const std::function<void()>& first) {
        if (!host || !m_offer.isOpen()) return;
        if (first) first();
        m_offer.decline();
    };
    ads->ShowRewarded(
        m_offer.adPlacement,
        rewardedButton ? rewardedButton->Object().GetComponent<engine::RectTransform>() : nullptr,
        [end, grant = std::move(grant)] { end(grant); }, [end] { end({}); }, [end] { end({}); },
        [this, host, reportStarted = std::move(reportStarted)](bool hasRewarded) {
            if (!host || !hasRewarded) return;
            // Keeps a second ad from being asked for with this button while one is under way.
            if (rewardedButton) rewardedButton->SetInteractable(false);
            if (reportStarted) reportStarted();
        });
}

}  // namespace game
