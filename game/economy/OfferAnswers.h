#pragma once

#include "engine/core/Event.h"
#include "engine/time/Sequence.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Component;
}  // namespace engine

namespace game {

// The two answers of an offer pop-up: keep the prize for a rewarded ad, at once, or decline it, which
// shows only `kDeclineDelay` after the offer opens so that the offer is seen before it is waved away.
class OfferAnswers {
  public:
    static constexpr float kDeclineDelay = 2.5f;

    // Scene settings of the pop-up that holds these answers.
    engine::Button* rewardedButton = nullptr;
    engine::Button* loseButton = nullptr;

    struct Offer {
        std::string adPlacement;
        std::function<bool()> isOpen;
        std::function<void()> accept;   // the rewarded button's click
        std::function<void()> decline;  // the lose button's click; closes the offer
    };

    // `host` is the pop-up: the delay and the ad's endings are dropped once it is gone.
    explicit OfferAnswers(engine::Component& host) : m_host(host) {}

    // For the pop-up's life: the buttons answer through `offer`.
    void Connect(Offer offer);
    void Disconnect();

    // The offer opened (the pop-up may not have started yet): the rewarded button in play, the decline hidden
    // until the delay is over.
    void Opened();
    // The offer closed, whichever way: a decline still waiting stays hidden.
    void Closed();

    // The rewarded ad, while the offer is open. If the offer is still open when the ad ends, a paid
    // ad runs `grant`; every ending then declines. An ad that starts takes the rewarded button out of
    // play and runs `reportStarted`.
    void AskForAd(std::function<void()> grant, std::function<void()> reportStarted);

  private:
    engine::Component& m_host;
    Offer m_offer;
    engine::SequenceHandle m_declineDelay;
    engine::Subscription m_accept, m_decline;
};

}  // namespace game
