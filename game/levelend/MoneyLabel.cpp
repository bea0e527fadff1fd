/*
 * Drives the money labels: a count is an int tween that rewrites the text, and a pop is two scale
 * tweens joined by a delay. The tower label counts from zero, while the ladder label counts on
 * from its last amount until Reset clears it.
 */
#include "game/levelend/MoneyLabel.h"

#include "engine/core/Scene.h"
#include "engine/time/Delayed.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

void MoneyLabel::Show(int value) {
    if (moneyText) moneyText->text = std::to_string(value);
}

void MoneyLabel::CountTo(int from, int to, float duration) {
    Show(from);
    auto& tween = engine::TweenValue<int>(
        GetScene().Tweens(), [this, from] { return from; }, [this](const int& v) { Show(v); }, to, duration);
    tween.SetEase(engine::Ease::Linear);
    tween.SetTarget(this, Token());
}

void MoneyLabel::SetPanelScale(glm::vec3 scale) {
    if (panel) panel->GetTransform().SetLocalScale(scale);
}

void MoneyLabel::Pop(float peak, float rest, float duration) {
    if (!panel) return;
    engine::Scale(panel->GetTransform(), glm::vec3(peak, peak, 1.0f), duration);
    engine::RunDelayed(
        *this,
        [this, rest] {
            if (panel) engine::Scale(panel->GetTransform(), glm::vec3(rest, rest, 1.0f), 0.5f);
        },
        duration);
}

void LevelEndMoneyCanvas::AnimateMoney(int money) {
    Show(0);
    if (panel) panel->SetActive(true);
    CountTo(0, money, 3.0f);
}

void LevelEndMoneyCanvas::SetMoney(float money) {
    // A count still running would overwrite the final amount on its next step, so it is killed
    // first; CountTo made this label the tween's target.
    GetScene().Tweens().KillTarget(this);
    Show(static_cast<int>(money));
    Pop(2.3f, 1.45f, 1.0f);
}

void LevelEndLadderMoneyCanvas::AnimateMoney(int money) {
    if (panel && !panel->ActiveSelf()) panel->SetActive(true);
    // Starts at the previous amount: after 100, a call with 250 counts from 100 to 250.
    CountTo(lastMoney, money, 0.5f);
    lastMoney = money;
}

void LevelEndLadderMoneyCanvas::AnimateScale() {
    SetPanelScale(glm::vec3(1.45f, 1.45f, 1.0f));
    Pop(2.3f, 1.45f, 0.5f);
}

void LevelEndLadderMoneyCanvas::Reset() {
    lastMoney = 0;
    if (panel) panel->SetActive(false);
    SetPanelScale(glm::vec3(1.45f, 1.45f, 1.0f));
}

}  // namespace game
