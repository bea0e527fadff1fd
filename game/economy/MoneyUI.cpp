/*
 * Changes the stored wallet total, keeps the on-screen counter in step with it, and animates icons
 * that fly to the counter. The animations never touch the total: a caller that wants both must ask
 * for both. Single icons go through Anim and bursts through Anim2D; both end in FlyIcon, which
 * makes the counter pulse when an icon lands. The counter reads the stored total again whenever a
 * level is created.
 */
#include "game/economy/MoneyUI.h"

#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"
#include "engine/services/Services.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/CoroutineHelper.h"
#include "game/core/RemoteValues.h"
#include "game/economy/Wallet.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"

#include <string>

namespace game {

MoneyUI* MoneyUI::Instance = nullptr;

void MoneyUI::OnCreate() {
    Instance = this;
    SetLast();
    SubscribeToLevels();
}

void MoneyUI::Start() {
    SubscribeToLevels();
}

// Runs from both OnCreate and Start; the check for an active subscription keeps the second call
// from replacing the first one's.
void MoneyUI::SubscribeToLevels() {
    // The counter may be built before the game manager; then it subscribes before its first frame.
    if (m_levelCreated.Active() || !GameManager::Instance) return;
    m_levelCreated = GameManager::Instance->OnLevelCreated.Add([this] { ResetBehaviour(); });
}

void MoneyUI::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

int MoneyUI::Money(const engine::Scene& scene) {
    return Wallet::Money(scene.GetServices().Prefs());
}

// Works without a counter on screen, and leaves a counter that belongs to another scene alone. The
// event carries the requested increment beside the resulting total, so spending 50 from a wallet
// of 30 reports -50 and a total of 0.
int MoneyUI::AddToWallet(engine::Scene& scene, int increment, bool sendEvent) {
    const int total = Wallet::Add(scene.GetServices().Prefs(), increment);
    if (Instance && &Instance->GetScene() == &scene) Instance->ShowTotal(total);
    if (sendEvent && AnalyticsManager::instance) {
        const int level = LevelManager::Instance ? LevelManager::Instance->GetCurrentLevelID() : 0;
        AnalyticsManager::instance->SendTransactionEvent(level, money, increment, total, "money_updated");
    }
    return total;
}

void MoneyUI::ShowTotal(int total) {
    if (moneyText) moneyText->text = std::to_string(total);
}

void MoneyUI::SetLast() {
    ShowTotal(Money(GetScene()));
}

// Turns the screen point into a fraction of the screen, scales it to the canvas and moves the
// origin to the canvas centre. On a 540x960 screen with a 1080x1920 canvas, screen point (405,
// 240) gives (0.75, 0.25), then (810, 480), then (270, -480). Without a camera or a screen size
// the answer is the centre, which also avoids dividing by zero.
glm::vec2 MoneyUI::GetAnchoredPosition(glm::vec3 worldPosition) const {
    engine::Camera* camera = engine::Camera::Main(GetScene());
    const glm::vec2 size = canvasRect ? canvasRect->Size() : glm::vec2(0.0f);
    const glm::vec2 screen = GetScene().ScreenSize();
    if (!camera || screen.x <= 0.0f || screen.y <= 0.0f) return glm::vec2(0.0f);
    const glm::vec2 viewport = glm::vec2(camera->WorldToScreenPoint(worldPosition)) / screen;
    return viewport * size - size * 0.5f;
}

// The offsets are taken from the midpoint of the flight. From (0, 0) to (200, 400) the midpoint is
// (100, 200), so a right bow passes x 150 to 290 and y 300 to 400.
glm::vec2 MoneyUI::IconBow(engine::Random& random, glm::vec2 start, glm::vec2 end, bool right) {
    const glm::vec2 mid = (start + end) * 0.5f;
    if (right)
        return {mid.x + random.FloatInclusive(50.0f, 190.0f), mid.y + random.FloatInclusive(100.0f, 200.0f)};
    return {mid.x - random.FloatInclusive(200.0f, 300.0f), mid.y + random.FloatInclusive(50.0f, 250.0f)};
}

void MoneyUI::AnimateMoneyUI(glm::vec3 worldPosition, float delay) {
    if (delay == 0.0f) {
        Anim(worldPosition);
        return;
    }
    // The world position is fixed now, but it is projected when the delay ends, with the camera as
    // it stands then.
    CoroutineHelper::Delayed(
        *this, [this, worldPosition] { Anim(worldPosition); }, delay);
}

void MoneyUI::Anim(glm::vec3 worldPosition) {
    if (!RemoteValues(*this).money_fly_animation_active()) return;
    // Points to the right of world x = 0 bow right, the others left.
    FlyIcon(GetAnchoredPosition(worldPosition), worldPosition.x > 0.0f, true);
}

void MoneyUI::Anim2D(glm::vec2 startAncPos) {
    StartSequence(Burst(startAncPos));
}

// Spreads the ten icons over about 0.45 s from first to last, each bowing to a random side.
// `start` is taken by value because the sequence outlives the call that started it.
engine::Sequence MoneyUI::Burst(glm::vec2 start) {
    for (int i = 0; i < kBurstIcons; ++i) {
        FlyIcon(start, GetScene().GetRandom().IntInclusive(0, 1) == 0, false);
        co_await engine::WaitSeconds(0.05f);
    }
}

void MoneyUI::FlyIcon(glm::vec2 start, bool bowRight, bool shrink) {
    engine::Transform* icon =
        LevelManager::Instance ? LevelManager::Instance->GetPrefabInstanceWithID(kIconTemplateId) : nullptr;
    auto* counter = Object().GetComponent<engine::RectTransform>();
    auto* iconRect = icon ? icon->Object().GetComponent<engine::RectTransform>() : nullptr;
    if (!iconRect || !counter) {
        // An icon that cannot fly is switched off, so it does not stay on the screen.
        if (icon) icon->Object().SetActive(false);
        return;
    }
    // The icon goes under the counter's own parent, so that both anchored positions are measured
    // in the same rectangle. The scale is set so that a flight starts at full size, whatever the
    // instance arrives with.
    icon->SetParent(GetTransform().Parent(), false);
    icon->SetLocalScale(glm::vec3(1.0f));
    iconRect->SetAnchoredPosition(start);
    const glm::vec2 end = counter->AnchoredPosition() + iconLanding;
    const glm::vec2 middle = IconBow(GetScene().GetRandom(), start, end, bowRight);
    if (shrink) engine::Scale(*icon, 0.5f, 0.25f);
    const float duration = GetScene().GetRandom().FloatInclusive(0.5f, 1.0f);
    // The flight lasts 0.5 to 1 s, and the icon or the counter may be destroyed meanwhile; the
    // handles let the ending check for that.
    engine::Handle<engine::SceneObject> flying(&icon->Object());
    engine::Handle<MoneyUI> self(this);
    engine::LocalPath(*icon, {glm::vec3(start, 0.0f), glm::vec3(middle, 0.0f), glm::vec3(end, 0.0f)},
                      duration, 10)
        .SetEase(engine::Ease::InOutSine)
        .OnComplete([self, flying] {
            if (flying) flying->SetActive(false);
            // Icons that land while the counter is already pulsing do not start another pulse, so
            // the scale tweens of two pulses do not compete.
            if (self && !self->scaleRoutine.IsRunning())
                self->scaleRoutine = self->StartSequence(self->Pulse());
        });
}

// Grows for 0.05 s and shrinks back for 0.05 s; each wait matches its tween, so the return starts
// once the growth is over.
engine::Sequence MoneyUI::Pulse() {
    engine::Scale(GetTransform(), 1.35f, 0.05f);
    co_await engine::WaitSeconds(0.05f);
    engine::Scale(GetTransform(), 1.0f, 0.05f);
    co_await engine::WaitSeconds(0.05f);
    scaleRoutine = {};
}

}  // namespace game
