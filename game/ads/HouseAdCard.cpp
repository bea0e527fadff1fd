/*
 * Polls the ad service every frame and mirrors its state onto the banner and the card. Update
 * passes the covered state to Cover, which acts when it changes, then fills in the texts and
 * buttons. Both buttons make the same call to the service; the card goes away once the service no
 * longer reports a shown ad.
 */
#include "game/ads/HouseAdCard.h"

#include "engine/core/Scene.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/InputManager.h"

#include <cmath>
#include <string>

namespace game {

void HouseAdCard::OnCreate() {
    const auto press = [this] { GetScene().GetServices().Ads().PressCardButton(); };
    if (closeButton) m_close = closeButton->onClick.Add(press);
    if (skipButton) m_skip = skipButton->onClick.Add(press);
}

void HouseAdCard::Update() {
    const engine::AdService& ads = GetScene().GetServices().Ads();
    if (banner && banner->ActiveSelf() != ads.BannerShown()) banner->SetActive(ads.BannerShown());
    const auto& shown = ads.Shown();
    Cover(shown.has_value());
    if (!shown) return;
    const bool rewarded = shown->format == engine::AdFormat::Rewarded;
    if (title) title->text = rewarded ? "Watch for your reward" : "Couple Runner";
    if (countdown) {
        // Rounds up, so 2.1 seconds left reads 3; at zero the text is empty.
        const int seconds = static_cast<int>(std::ceil(shown->secondsLeft));
        countdown->text = seconds > 0 ? std::to_string(seconds) : "";
    }
    if (closeButton) closeButton->Object().SetActive(!rewarded && shown->closable);
    if (skipButton) skipButton->Object().SetActive(rewarded);
}

void HouseAdCard::Cover(bool covered) {
    // Without this check, a second covered frame would save the input flag already switched off,
    // and closing would leave input disabled.
    if (covered == m_covering) return;
    m_covering = covered;
    if (card) card->SetActive(covered);
    if (covered) {
        GetScene().GetClock().SetTimeScale(0.0f);
        m_inputWasEnabled = InputManager::InputEnabled;
        InputManager::InputEnabled = false;
    } else {
        InputManager::InputEnabled = m_inputWasEnabled;
    }
}

}  // namespace game
