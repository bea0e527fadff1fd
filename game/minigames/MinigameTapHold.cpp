/*
 * Plays the hold-and-release safe. A starting sequence halts the run and then sets isPlaying; from
 * there Update turns the pointer into Hold and Release. Hold drives the dial and the bar forward
 * together, and Release judges the bar where the finger left it: inside the window the opening
 * sequence runs up to the handover of the award, outside it both turn back for another try. Reset
 * undoes all of this.
 */
#include "game/minigames/MinigameTapHold.h"

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/collectables/GuardCollectable.h"
#include "game/device/VibrationsManager.h"
#include "game/minigames/StationAwards.h"
#include "game/player/Character.h"
#include "game/player/CharacterAnimationController.h"
#include "game/screens/GameplayState.h"

namespace game {
namespace {

// The dial and the bar share one id per direction, so a single Kill stops both.
constexpr const char* kHold = "wheelbox";
constexpr const char* kRelease = "wheelboxRev";

void OpenOverlay(bool open) {
    if (GameplayState::Instance) GameplayState::Instance->OpenCloseTapAndHold(open);
}

}  // namespace

float MinigameTapHold::Progress() const {
    return slider ? slider->Value() : 0.0f;
}

void MinigameTapHold::OnCreate() {
    Minigame::OnCreate();
    // Release and Reset turn the dial back to this rotation, so it must be read before the first
    // hold moves it.
    if (safeboxWheel) cachedRot = safeboxWheel->LocalEulerAngles();
}

void MinigameTapHold::SetAward() {
    if (itemImage) ShowNextAward(*itemImage);
}

void MinigameTapHold::StartMiniGame() {
    if (!isPlaying) StartSequence(MinigameAnim());
}

engine::Sequence MinigameTapHold::MinigameAnim() {
    SetAward();
    Character* thief = Thief();
    thiefCharAnimation =
        thief ? dynamic_cast<ThiefCharAnimationController*>(thief->animationController) : nullptr;
    if (slider) slider->SetValue(0.0f);
    if (sliderBase) sliderBase->SetActive(true);
    TakeOverRun({.stopLine = thiefStopPoint,
                 .stopDelay = 0.25f,
                 .thiefPose = Pose::Minigame1,
                 .beautyPose = Pose::Minigame1});
    // Input stays ignored during this wait, because Update returns until isPlaying is set below.
    co_await engine::WaitSeconds(0.75f);
    if (GuardCollectable* guard = Guard()) guard->PlayMinigame();
    // The thief freezes in his safe-cracking pose until the finger goes down.
    PauseThief();
    isPlaying = true;
    SetState(MinigameState::Playing);
    OpenOverlay(true);
}

void MinigameTapHold::PauseThief() {
    if (thiefCharAnimation) thiefCharAnimation->Pause();
}

void MinigameTapHold::PlayThief() {
    if (thiefCharAnimation) thiefCharAnimation->Play();
}

void MinigameTapHold::Update() {
    // A win leaves isPlaying set, so boxOpened is what shuts out input while the safe opens.
    if (!isPlaying || boxOpened) return;
    const engine::PointerState& pointer = GetScene().GetInput().Pointer();
    // The time limit runs from the first press of a play; later presses do not restart it.
    if (pointer.pressedThisFrame && !AutoFailStarted()) StartAutoFail(kTimeLimit);
    if (pointer.held && !holdStarted) Hold();
    if (pointer.releasedThisFrame) Release();
}

void MinigameTapHold::Hold() {
    // A rewind still under way would fight the new hold over the same dial and bar.
    if (twRev) {
        GetScene().Tweens().Kill(kRelease);
        twRev = {};
    }
    if (safeboxWheel) {
        tw = &engine::LocalRotate(*safeboxWheel, {0.0f, 0.0f, -360.0f}, kFillSeconds,
                                  engine::RotateMode::Beyond360)
                  .SetId(kHold)
                  .OnUpdate([this] { Pulse(0.25f, &VibrationsManager::PlayActionMaded); })
                  .OnComplete([this] {
                      if (slider && slider->Value() == 1.0f) PauseThief();
                  });
    }
    // Update calls Hold on each frame the finger is down until this is set, so it is set even
    // without a dial.
    holdStarted = true;
    if (slider) TweenSlider(*slider, 1.0f, kFillSeconds).SetId(kHold);
    PlayThief();
}

void MinigameTapHold::Release() {
    PauseThief();
    const float value = slider ? slider->Value() : 0.0f;
    // Both ends count as a hit. With the default 0.6 to 0.85, a release at 0.7 wins, while 0.5 or
    // a full bar at 1.0 turns back.
    if (value >= sliderValMin && value <= sliderValMax) {
        SetState(MinigameState::Won);
        StartSequence(OpenMinigameBoxAnim());
        return;
    }
    if (boxOpened) return;
    // The forward tweens must end before the rewind starts, and clearing holdStarted lets the next
    // press begin a new hold.
    GetScene().Tweens().Kill(kHold);
    tw = {};
    holdStarted = false;
    if (safeboxWheel) {
        twRev = &engine::LocalRotate(*safeboxWheel, cachedRot, 0.5f, engine::RotateMode::Beyond360)
                     .SetId(kRelease)
                     .OnUpdate([this] { Pulse(0.1f, &VibrationsManager::PlayLight); });
    }
    if (slider) TweenSlider(*slider, 0.0f, 0.5f).SetId(kRelease);
}

engine::Sequence MinigameTapHold::OpenMinigameBoxAnim() {
    OpenOverlay(false);
    boxOpened = true;
    // A winning Release leaves the hold tweens running, so they are stopped here.
    GetScene().Tweens().Kill(kHold);
    tw = {};
    holdStarted = false;
    if (Character* thief = Thief(); thief && thief->animationController)
        thief->animationController->PlayIdle();
    if (sliderBase) sliderBase->SetActive(false);
    engine::Sequence opening = OpenSafe(box, safeBoxDoor);
    co_await std::move(opening);
    SetMaterials(boxFadedMaterial);
    if (award) FlyToThief(*award);
    co_await engine::WaitSeconds(0.35f);
    ShowAwardOnThief();
    co_await engine::WaitSeconds(0.25f);
    ContinueOnMiniGameEnd();
}

void MinigameTapHold::ContinueOnMiniGameEnd() {
    Minigame::ContinueOnMiniGameEnd();
    // Release paused the thief, so his animation is resumed as the station ends.
    PlayThief();
}

void MinigameTapHold::Reset() {
    Minigame::Reset();
    OpenOverlay(false);
    PlayThief();
    // The tweens go first; one left running would overwrite the bar and dial values restored
    // below.
    GetScene().Tweens().Kill(kHold);
    GetScene().Tweens().Kill(kRelease);
    tw = {};
    twRev = {};
    holdStarted = false;
    if (startCollider) startCollider->SetEnabled(true);
    isPlaying = false;
    if (slider) slider->SetValue(0.0f);
    boxOpened = false;
    if (sliderBase) sliderBase->SetActive(false);
    SetMaterials(boxMaterial);
    if (GuardCollectable* guard = Guard()) guard->ResetBehaviour();
    if (safeBoxDoor) safeBoxDoor->SetLocalEulerAngles(glm::vec3(0.0f));
    if (safeboxWheel) safeboxWheel->SetLocalEulerAngles(cachedRot);
    DestroyAward();
    StopAutoFail();
}

void MinigameTapHold::Failed() {
    // The station is put back and its time limit stopped before the base class handles the
    // failure.
    Reset();
    Minigame::Failed();
}

}  // namespace game
