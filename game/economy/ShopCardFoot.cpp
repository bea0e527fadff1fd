/*
 * Switches the parts of a shop card so that one state shows at a time, and runs the rewarded
 * unlock behind its button. Show and Hide both go through Set, which turns the parts of a single
 * state on or off. The unlock does not change the state itself: the caller does that in its
 * callback.
 */
#include "game/economy/ShopCardFoot.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdvertisementManager.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/flow/LevelManager.h"

namespace game {
namespace {

// Accepts null, so a card may lack parts.
void SetShown(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void ShopCardFoot::Set(State state, bool shown) {
    switch (state) {
        case State::locked:
            for (engine::SceneObject* part : lockedParts) SetShown(part, shown);
            break;
        case State::rewarded:
            SetShown(rewardedButton ? &rewardedButton->Object() : nullptr, shown);
            break;
        case State::owned:
            SetShown(owned, shown);
            break;
        case State::selected:
            SetShown(selected, shown);
            break;
    }
}

void ShopCardFoot::Show(State state) {
    m_state = state;
    for (const State each : {State::selected, State::owned, State::rewarded, State::locked})
        Set(each, each == state);
}

// The remembered state is left alone, so Shown still returns the last state given to Show.
void ShopCardFoot::Hide() {
    for (const State each : {State::rewarded, State::owned, State::selected, State::locked}) Set(each, false);
}

// Looks at the button's own switch, not at whether its parents are active.
bool ShopCardFoot::ShowsUnlock() const {
    return rewardedButton && rewardedButton->Object().ActiveSelf();
}

void ShopCardFoot::AskForUnlock(const std::string& analyticsButton, const std::string& item,
                                const std::string& placement, std::function<void()> unlocked,
                                std::function<void()> notUnlocked) const {
    // The tap is reported before the ad manager is looked for, so it counts even when no ad can be
    // shown; in that case neither callback runs.
    if (AnalyticsManager::instance && LevelManager::Instance)
        AnalyticsManager::instance->SendRwButton(LevelManager::Instance->GetCurrentLevelID(), analyticsButton,
                                                 item);
    if (!AdvertisementManager::Instance) return;
    // Calling an empty std::function throws, so a missing callback is replaced by one that does
    // nothing. The same one serves both endings that do not pay.
    const std::function<void()> otherwise = notUnlocked ? notUnlocked : [] {};
    AdvertisementManager::Instance->ShowRewarded(
        placement, rewardedButton ? rewardedButton->Object().GetComponent<engine::RectTransform>() : nullptr,
        std::move(unlocked), otherwise, otherwise);
}

}  // namespace game
