/*
 * Plays the tapping station around one value, motionTime, which places the hook and fills the bar.
 * Each accepted tap tweens it one step towards reachThreshold, and each release starts a
 * one-second wait after which it slides back to 0 unless another tap comes first. Reaching the
 * threshold ends input and starts the closing routine, which carries the glass off and hands over
 * the award. Forward and backward tweens write the same value, so one is stopped before the other
 * begins.
 */
#include "game/minigames/MinigameTapTap.h"

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/collectables/GuardCollectable.h"
#include "game/device/VibrationsManager.h"
#include "game/minigames/StationAwards.h"
#include "game/screens/GameplayState.h"

#include <algorithm>

namespace game {
namespace {

constexpr const char* kForward = "forward";
constexpr const char* kBackward = "backward";

void OpenOverlay(bool open) {
    if (GameplayState::Instance) GameplayState::Instance->OpenTapTap(open);
}

}  // namespace

float MinigameTapTap::Progress() const {
    // The closing routine takes motionTime on to 1.0, which over a threshold of 0.7 would give
    // about 1.43, hence the clamp. A threshold of 0 gives 0 rather than a division by zero.
    return reachThreshold > 0.0f ? std::clamp(motionTime / reachThreshold, 0.0f, 1.0f) : 0.0f;
}

void MinigameTapTap::OnCreate() {
    Minigame::OnCreate();
    if (!glass) return;
    cachedGlassPos = glass->LocalPosition();
    cachedGlassRot = glass->LocalEulerAngles();
}

void MinigameTapTap::OnLevelCreated() {
    // Reset destroys the award, so it has to come before SetAward or the case would be left empty.
    Reset();
    SetAward();
}

void MinigameTapTap::SetAward() {
    DestroyAward();
    // Peeking leaves the award order alone, so calling this again at the start of a play shows
    // whatever is next by then without using it up.
    award = StationAwards::PeekNext(awardParent);
    if (!award) return;
    award->GetTransform().SetLocalScale(glm::vec3(0.75f));
    award->GetTransform().SetLocalPosition(glm::vec3(0.0f));
}

void MinigameTapTap::StartMiniGame() {
    if (!isPlaying) StartSequence(MinigameAnim());
}

engine::Sequence MinigameTapTap::MinigameAnim() {
    SetAward();
    if (itemImage) {
        ShowNextAward(*itemImage);
    }
    if (slider) slider->SetValue(0.0f);
    if (sliderBase) sliderBase->SetActive(true);
    TakeOverRun({.stopLine = thiefStopPoint,
                 .stopDelay = 0.35f,
                 .thiefPose = Pose::Idle,
                 .beautyPose = Pose::Minigame1});
    co_await engine::WaitSeconds(0.76f);
    if (GuardCollectable* guard = Guard()) guard->PlayMinigame();
    isPlaying = true;
    SetState(MinigameState::Playing);
    OpenOverlay(true);
}

void MinigameTapTap::Update() {
    if (!isPlaying || boxOpened) return;
    const engine::PointerState& pointer = GetScene().GetInput().Pointer();
    // A press wins over a release in the same frame, so no drift is armed while the player is
    // still tapping.
    if (pointer.pressedThisFrame) {
        Tap();
    } else if (pointer.releasedThisFrame) {
        checkReverseRoutine = StartSequence(CheckReverseMovement());
    }
}

void MinigameTapTap::Tap() {
    if (!AutoFailStarted()) StartAutoFail(kTimeLimit);
    // The drift may be running or still in its one-second wait; both are called off.
    if (twRev || checkReverseRoutine.Id() != 0) {
        GetScene().Tweens().Kill(kBackward);
        twRev = {};
        checkReverseRoutine.Stop();
        checkReverseRoutine = {};
    }
    // A tap during the 0.1 second step adds no movement, though it has already called off the
    // drift.
    if (tw) return;
    if (VibrationsManager::Instance) VibrationsManager::Instance->PlayActionMaded();
    // With a threshold of 0.7 a step is about 0.058, so the third tap goes from about 0.117 to
    // 0.175.
    float to = std::clamp(motionTime + reachThreshold / kTapsToReach, 0.0f, reachThreshold);
    // The last of the twelve steps lands on the glass, whatever the rounding of the others.
    if (reachThreshold - to < 1e-4f) to = reachThreshold;
    tw = &TweenMotion(to, 0.1f).SetId(kForward).OnComplete([this] {
        if (motionTime >= reachThreshold) {
            // This also disarms a drift still waiting from the last release, which checks
            // isPlaying before it pulls the hook back.
            isPlaying = false;
            boxOpened = true;
            SetState(MinigameState::Won);
            StartSequence(OnThresholdReachedRoutine());
        }
        tw = {};
    });
}

engine::Tween& MinigameTapTap::TweenMotion(float to, float duration) {
    // The start is read from motionTime itself, so a step or a drift sets out from wherever the
    // hook stands.
    return engine::TweenValue<float>(
               GetScene().Tweens(), [this] { return motionTime; },
               [this](const float& value) {
                   motionTime = value;
                   ShowMotion();
               },
               to, duration)
        .SetTarget(this, Token());
}

void MinigameTapTap::ShowMotion() {
    if (hookAnimator) hookAnimator->SetFloat(motionTimeParam, motionTime);
    // The bar gets the raw value: at a threshold of 0.7 it is set to 0.7 while Progress gives 1.
    if (slider) slider->SetValue(motionTime);
}

engine::Sequence MinigameTapTap::CheckReverseMovement() {
    co_await engine::WaitSeconds(1.0f);
    if (tw || !isPlaying) co_return;
    GetScene().Tweens().Kill(kForward);
    tw = {};
    twRev = &TweenMotion(0.0f, 0.5f).SetId(kBackward);
}

engine::Sequence MinigameTapTap::OnThresholdReachedRoutine() {
    if (sliderBase) sliderBase->SetActive(false);
    OpenOverlay(false);
    // Under the grip the glass follows the hook as the motion runs on to 1.0.
    if (glass && ikParent) glass->SetParent(ikParent, true);
    TweenMotion(1.0f, 0.75f).OnUpdate([this] { Pulse(0.05f, &VibrationsManager::PlayLight); });
    // Slightly longer than the 0.75 second lift, so the award flies after it has ended.
    co_await engine::WaitSeconds(0.8f);
    if (award) FlyToThief(*award);
    co_await engine::WaitSeconds(0.35f);
    // The award was only peeked at until now; the order moves on a win, and a failed play leaves
    // it where it was.
    StationAwards::Advance();
    ShowAwardOnThief();
    co_await engine::WaitSeconds(0.25f);
    ContinueOnMiniGameEnd();
}

void MinigameTapTap::ContinueOnMiniGameEnd() {
    GetScene().Tweens().Kill(kForward);
    GetScene().Tweens().Kill(kBackward);
    tw = {};
    twRev = {};
    Minigame::ContinueOnMiniGameEnd();
    SetMaterials(boxFadedMaterial);
}

void MinigameTapTap::Reset() {
    Minigame::Reset();
    // Stopped first, or a running tween would write motionTime again after it is zeroed below.
    GetScene().Tweens().Kill(kForward);
    GetScene().Tweens().Kill(kBackward);
    OpenOverlay(false);
    tw = {};
    twRev = {};
    if (sliderBase) sliderBase->SetActive(false);
    if (startCollider) startCollider->SetEnabled(true);
    isPlaying = false;
    if (slider) slider->SetValue(0.0f);
    boxOpened = false;
    if (glass && glassParent) {
        // The cached position and rotation are local, so the glass must be back under its own
        // parent before they are applied.
        glass->SetParent(glassParent, false);
        glass->SetLocalPosition(cachedGlassPos);
        glass->SetLocalEulerAngles(cachedGlassRot);
    }
    motionTime = 0.0f;
    if (hookAnimator) hookAnimator->SetFloat(motionTimeParam, 0.0f);
    SetMaterials(boxMaterial);
    if (GuardCollectable* guard = Guard()) guard->ResetBehaviour();
    DestroyAward();
    checkReverseRoutine.Stop();
    checkReverseRoutine = {};
    StopAutoFail();
}

void MinigameTapTap::Failed() {
    Reset();
    Minigame::Failed();
}

}  // namespace game
