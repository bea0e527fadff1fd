/*
 * Drives the panel that offers the level-end money plain or multiplied. OnEnable resets the state
 * and starts the arrow tween, whose steps move the slider and let CheckStopPoint refresh the cell,
 * the multiplier and the amount. A claim click freezes that amount before the ad opens, and the
 * ad's result leads to OnRewardedComplete or NoThanksButton. Both go through TakePayment, which
 * lets one payment through per opening, and both end in RaiseDone.
 */
#include "game/ads/DynamicRewardedController.h"

#include "engine/core/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/AdvertisementManager.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/CoroutineHelper.h"
#include "game/core/Extensions.h"
#include "game/core/RemoteValues.h"
#include "game/economy/MoneyUI.h"
#include "game/economy/Wallet.h"
#include "game/flow/LevelManager.h"
#include "game/levelend/LevelEndLadder.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

namespace game {
namespace {

constexpr float kArrowStartDelay = 0.25f;
constexpr float kGetButtonGrowSeconds = 0.2f;
constexpr float kDoneAfterRewardSeconds = 2.0f;

int LevelId() {
    return LevelManager::Instance ? LevelManager::Instance->GetCurrentLevelID() : 0;
}

}  // namespace

// Static, so one handler serves whichever panel is open; while it is empty, RaiseDone does
// nothing.
std::function<void()> DynamicRewardedController::onNoThanksClicked;

void DynamicRewardedController::OnCreate() {
    // Taken before ShowGetButton sets the scale to zero; it is the size the button grows back to.
    if (noThnksButton) getButtonScale = noThnksButton->GetTransform().LocalScale();
    if (engine::Button* claim = ButtonOf(dynamicRWButton))
        m_rwClick = claim->onClick.Add([this] { OnDynamicRWButtonClicked(); });
    if (engine::Button* get = ButtonOf(noThnksButton))
        m_getClick = get->onClick.Add([this] { NoThanksButton(); });
}

void DynamicRewardedController::OnDestroy() {
    // The click handlers capture a raw `this`, so they must not outlive the component.
    m_rwClick.Reset();
    m_getClick.Reset();
}

// Gives null for an unset rect as well as for one without a Button, so callers need a single
// check.
engine::Button* DynamicRewardedController::ButtonOf(engine::RectTransform* rect) const {
    return rect ? rect->Object().GetComponent<engine::Button>() : nullptr;
}

int DynamicRewardedController::LevelEndTotal() {
    return LevelEndLadder::totalMoneyOnLevelEnd;
}

float DynamicRewardedController::AnimationTime() const {
    int speed = RemoteValues(*this).DynamicRewardArrowMovementTime();
    if (speed <= 0) speed = 100;
    // A higher speed shortens the sweep: with animationTime 0.5, speed 200 gives 0.25 seconds and
    // speed 50 gives 1 second.
    return animationTime / (static_cast<float>(speed) / 100.0f);
}

int DynamicRewardedController::CellOf(float value) {
    // Written as a negated range test so that NaN also lands in cell 0, as do values below 0 or
    // above 1.
    if (!(value >= 0.0f && value <= 1.0f)) return 0;
    // Finds the first end greater than the value, so a boundary belongs to the next cell: 0.093
    // gives cell 1, 0.5 gives cell 3, and 1 passes all six ends and gives cell 6.
    const auto end = std::upper_bound(kCellEnds.begin(), kCellEnds.end(), value);
    return static_cast<int>(end - kCellEnds.begin());
}

std::vector<int> DynamicRewardedController::ReadMultipliers() const {
    // The exact size matters: CellOf returns 0 to 6, and that index goes into multValues
    // unchecked.
    const auto usable = [](const std::optional<std::vector<int>>& list) {
        return list && list->size() == kCells &&
               std::all_of(list->begin(), list->end(), [](int m) { return m >= 1; });
    };
    auto parsed = SplitRemoteStringToInt(RemoteValues(*this).DynamicRewardMultipliers(), '-');
    if (usable(parsed)) return *parsed;
    // Dereferenced without a check, so kDefaultMultipliers must stay parsable and keep seven
    // entries.
    return *SplitRemoteStringToInt(kDefaultMultipliers, '-');
}

void DynamicRewardedController::OnEnable() {
    m_paid = false;
    m_arrow = 0.0f;
    if (slider) slider->SetValue(0.0f);
    // The get button stays hidden until the remote delay has run out and ShowGetButton brings it
    // in.
    ControlGetButton(false, false);
    multValues = ReadMultipliers();
    for (std::size_t i = 0; i < cellTexts.size() && i < multValues.size(); ++i) {
        if (cellTexts[i]) cellTexts[i]->text = fmt::format("x{}", multValues[i]);
    }
    lastIndex = 0;
    m_getButtonDelay = CoroutineHelper::Delayed(
        *this, [this] { ShowGetButton(); }, RemoteValues(*this).noThanksDelay());
    SetMultipliers();
    ControlDynamicRWButton(true, true);
    // Needs multValues and m_arrow set above; it fills in the amount and label for cell 0, since
    // the arrow does not move until its start delay is over.
    CheckStopPoint();
    StartArrow();
}

void DynamicRewardedController::OnDisable() {
    // Stops whichever stage of the arrow is running, as both carry this id; OnEnable starts again
    // from 0.
    GetScene().Tweens().Kill(kTweenId);
    m_getButtonDelay.Stop();
    ControlGetButton(false, false);
}

void DynamicRewardedController::StartArrow() {
    engine::TweenRegistry& tweens = GetScene().Tweens();
    const float sweep = AnimationTime();
    // The closures hold a handle instead of `this`, because the tween system keeps them and they
    // must notice when the controller is gone.
    engine::Handle<DynamicRewardedController> self(this);
    const auto getter = [self] { return self ? self->m_arrow : 0.0f; };
    const auto setter = [self](const float& v) {
        if (!self) return;
        self->m_arrow = v;
        if (self->slider) self->slider->SetValue(v);
        self->CheckStopPoint();
    };
    // The first stage runs once from 0 to 1. With a sweep of 0.5 seconds it ends 0.75 seconds
    // after opening, start delay included.
    engine::TweenValue<float>(tweens, getter, setter, 1.0f, sweep)
        .From(0.0f)
        .SetDelay(kArrowStartDelay)
        .SetEase(engine::Ease::Linear)
        .SetId(kTweenId)
        .SetTarget(this, Token())
        .SetUpdate(engine::TweenUpdate::Fixed, true)
        .OnComplete([self, getter, setter, sweep] {
            if (!self) return;
            // The second stage swings between 1 and 0 until killed, taking twice the sweep time
            // each way. It repeats the id and target so that Kill(kTweenId) reaches it too.
            engine::TweenValue<float>(self->GetScene().Tweens(), getter, setter, 0.0f, 2.0f * sweep)
                .From(1.0f)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetId(kTweenId)
                .SetTarget(self.Get(), self->Token())
                .SetUpdate(engine::TweenUpdate::Fixed, true);
        });
}

void DynamicRewardedController::CheckStopPoint() {
    if (multValues.empty()) return;
    // With the default list, an arrow at 0.5 is in cell 3, so the multiplier is 5 and the button
    // reads "CLAIM 5X".
    lastIndex = CellOf(m_arrow);
    const int mult = multValues[static_cast<std::size_t>(lastIndex)];
    rewardMoney = Wallet::ClampedProduct(LevelEndTotal(), mult);
    SetDynamicRWButtonText(mult);
}

void DynamicRewardedController::SetDynamicRWButtonText(int mult) {
    if (dynamicRWButtonText) dynamicRWButtonText->text = fmt::format("CLAIM {}X", mult);
    if (moneyText) moneyText->text = fmt::format("+{}", rewardMoney);
}

void DynamicRewardedController::SetMultipliers() {
    if (noThanksMoneyText) noThanksMoneyText->text = fmt::format("get {}", LevelEndTotal());
}

void DynamicRewardedController::ControlDynamicRWButton(bool interactable, bool active) {
    if (!dynamicRWButton) return;
    // `active` switches the button's parent object, so whatever else sits under that parent shows
    // and hides with it.
    if (engine::Transform* parent = dynamicRWButton->GetTransform().Parent())
        parent->Object().SetActive(active);
    if (engine::Button* button = ButtonOf(dynamicRWButton)) button->SetInteractable(interactable);
}

void DynamicRewardedController::ControlGetButton(bool interactable, bool active) {
    if (!noThnksButton) return;
    noThnksButton->Object().SetActive(active);
    if (engine::Button* button = ButtonOf(noThnksButton)) button->SetInteractable(interactable);
}

void DynamicRewardedController::ShowGetButton() {
    if (m_paid || !noThnksButton) return;
    // Shrunk before it is activated, so it does not appear at full size before growing.
    noThnksButton->GetTransform().SetLocalScale(glm::vec3(0.0f));
    ControlGetButton(true, true);
    engine::Scale(noThnksButton->GetTransform(), getButtonScale, kGetButtonGrowSeconds)
        .SetEase(engine::Ease::Linear);
}

void DynamicRewardedController::OnDynamicRWButtonClicked() {
    if (m_paid || !AdvertisementManager::Instance) return;
    // The ad's callbacks can arrive after the panel has been destroyed, so each one checks the
    // handle first.
    engine::Handle<DynamicRewardedController> self(this);
    AdvertisementManager::Instance->ShowRewarded(
        "dynamic_rewarded", dynamicRWButton,
        [self] {
            if (self) self->OnRewardedComplete();
        },
        [self] {
            // A skipped ad, like a failed one below, pays the plain total and closes the panel as
            // if the get button had been clicked.
            if (self) self->NoThanksButton();
        },
        [self] {
            if (self) self->NoThanksButton();
        },
        [self](bool hasRewarded) {
            if (self) self->HasRewardedProcess(hasRewarded);
        });
}

void DynamicRewardedController::HasRewardedProcess(bool hasRewarded) {
    if (m_paid) return;
    // With no ad to show, the get button appears at once instead of after its delay, and the arrow
    // keeps moving so the player can try again.
    if (!hasRewarded) {
        m_getButtonDelay.Stop();
        ControlGetButton(true, true);
        return;
    }
    if (AnalyticsManager::instance)
        AnalyticsManager::instance->SendButtonTapped(LevelId(), "rw_dynamic_reward");
    // The arrow stops before the amount is computed; a later step would run CheckStopPoint and
    // change rewardMoney while the ad is on screen.
    GetScene().Tweens().Kill(kTweenId);
    dynamicRewardMultiplier = multValues[static_cast<std::size_t>(lastIndex)];
    rewardMoney = Wallet::ClampedProduct(LevelEndTotal(), dynamicRewardMultiplier);
    SetDynamicRWButtonText(dynamicRewardMultiplier);
    ControlDynamicRWButton(false, true);
    m_getButtonDelay.Stop();
    ControlGetButton(true, false);
}

// The gate for both ways of paying: the first caller gets true and the payment, later ones get
// false until OnEnable clears m_paid. Without it, a get click and an ad result could both add
// money.
bool DynamicRewardedController::TakePayment() {
    if (m_paid) return false;
    m_paid = true;
    m_getButtonDelay.Stop();
    GetScene().Tweens().Kill(kTweenId);
    ControlDynamicRWButton(false, true);
    ControlGetButton(false, false);
    return true;
}

void DynamicRewardedController::OnRewardedComplete() {
    if (!TakePayment()) return;
    // Pays the amount fixed in HasRewardedProcess, which is also the one shown on the button.
    const int total = MoneyUI::AddToWallet(GetScene(), rewardMoney, false);
    if (AnalyticsManager::instance) {
        AnalyticsManager::instance->SendTransactionEvent(LevelId(), MoneyUI::money, rewardMoney, total,
                                                         "dynamic_reward_tapped");
    }
    if (MoneyUI::Instance && dynamicPoint) MoneyUI::Instance->Anim2D(dynamicPoint->AnchoredPosition());
    StartSequence(FinishAfterReward());
}

engine::Sequence DynamicRewardedController::FinishAfterReward() {
    ControlGetButton(false, false);
    // The done callback waits here, while the wallet has already been credited, so this delay does
    // not hold up the money.
    co_await engine::WaitSeconds(kDoneAfterRewardSeconds);
    RaiseDone();
}

void DynamicRewardedController::NoThanksButton() {
    if (!TakePayment()) return;
    // Uses the level-end total, not rewardMoney, which holds the multiplied amount. Skipped and
    // failed ads come through here too and are reported under the same analytics label.
    const int amount = LevelEndTotal();
    const int total = MoneyUI::AddToWallet(GetScene(), amount, false);
    if (AnalyticsManager::instance) {
        AnalyticsManager::instance->SendTransactionEvent(LevelId(), MoneyUI::money, amount, total,
                                                         "get_button_tapped");
    }
    RaiseDone();
}

void DynamicRewardedController::RaiseDone() {
    if (onNoThanksClicked) {
        auto done = onNoThanksClicked;  // a handler may clear or replace the callback
        done();
    }
}

}  // namespace game
