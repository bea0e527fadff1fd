/*
 * Shows a randomly picked text that climbs 500 units while it fades in, then hides it through its
 * alpha.
 */
#include "game/device/FeedbackTexts.h"

#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/CoroutineHelper.h"

namespace game {

FeedbackTexts* FeedbackTexts::instance = nullptr;

void FeedbackTexts::OnCreate() {
    instance = this;
    if (fbText) fbRect = fbText->Object().GetComponent<engine::RectTransform>();
    if (fbRect) cachedPos = fbRect->AnchoredPosition();
}

void FeedbackTexts::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void FeedbackTexts::Open() {
    if (!fbText || !fbRect || feedbackTexts.empty()) return;
    // The last run left the label higher up; without this reset each praise would start where the
    // previous one ended.
    fbRect->SetAnchoredPosition(cachedPos);
    const int pick = GetScene().GetRandom().IntExclusive(0, static_cast<int>(feedbackTexts.size()));
    fbText->text = feedbackTexts[static_cast<std::size_t>(pick)];
    fbText->SetAlpha(0.0f);
    engine::TweenAnchoredPositionY(*fbRect, cachedPos.y + 500.0f, 2.5f);
    engine::TweenAlpha(*fbText, 1.0f, 2.0f);
    // 2.6 seconds outlasts both the 2.5 second rise and the 2 second fade, so the fade has ended
    // before the alpha goes back to 0.
    CoroutineHelper::Delayed(
        *this, [this] { fbText->SetAlpha(0.0f); }, 2.6f);
}

}  // namespace game
