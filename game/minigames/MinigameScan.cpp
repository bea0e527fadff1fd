/*
 * Runs the station where a beam is dragged onto the guard to fill a bar before the time runs out.
 * StartMiniGame takes over the run and opens play 0.76 seconds later; Update turns drags into beam
 * yaw, and the contact counts given to OnScanTriggerCheckble fill or drain the bar. A full bar
 * starts ScanCompleted, where the thief opens the safe and the run resumes, while a time-out
 * resets the station and goes to the busted end. Input counts only while isPlaying is true and
 * boxOpened is false.
 */
#include "game/minigames/MinigameScan.h"

#include "engine/core/Scene.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/services/Services.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/ColorTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/collectables/GuardCollectable.h"
#include "game/core/RemoteValues.h"
#include "game/device/VibrationsManager.h"
#include "game/minigames/Scanner.h"
#include "game/minigames/StationAwards.h"
#include "game/player/Character.h"
#include "game/player/CharacterAnimationController.h"
#include "game/player/PlayerMovement.h"
#include "game/screens/GameplayState.h"

namespace game {
namespace {

// Each id covers both the bar's tweens and the beam's tint, so one Kill stops a whole direction.
constexpr const char* kFill = "scan";
constexpr const char* kDrain = "scanRew";
constexpr const char* kHintArrow = "distractt";
constexpr glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr glm::vec4 kWhite{1.0f};

void OpenOverlay(bool open) {
    if (GameplayState::Instance) GameplayState::Instance->OpenScanCanvas(open);
}

}  // namespace

int MinigameScan::ScanMinigamePlayedCount(engine::Preferences& prefs) {
    return prefs.GetInt(kPlayedCountKey, 0);
}

void MinigameScan::SetScanMinigamePlayedCount(engine::Preferences& prefs, int value) {
    prefs.SetInt(kPlayedCountKey, value);
}

float MinigameScan::Progress() const {
    return sliderImage ? sliderImage->FillAmount() : 0.0f;
}

void MinigameScan::OnCreate() {
    Minigame::OnCreate();
    if (scanner) {
        scanner->Initialize(*this);
        // Play turns the beam and moves the arrow; Reset returns them to the values saved here.
        scannerRot = scanner->GetTransform().LocalEulerAngles();
    }
    if (distractArrow) distractArrowPos = distractArrow->LocalPosition();
}

void MinigameScan::OnLevelCreated() {
    if (startCollider) startCollider->SetEnabled(true);
    Reset();
}

void MinigameScan::StartMiniGame() {
    if (!isPlaying) StartSequence(MinigameAnim());
}

engine::Sequence MinigameScan::MinigameAnim() {
    TakeOverRun({.stopLine = beautyStopPoint,
                 .stopDelay = 0.2f,
                 .thiefPose = Pose::Minigame3,
                 .beautyPose = Pose::Minigame1,
                 .scanView = true});
    // Outlasts the 0.35-second slide, so the couple is in place before input counts.
    co_await engine::WaitSeconds(0.76f);
    // Reset leaves this true, which blocks both Update and the time-out, so it has to be cleared
    // before play.
    boxOpened = false;
    isPlaying = true;
    SetState(MinigameState::Playing);
    OpenOverlay(true);
    if (scanner) scanner->Object().SetActive(true);
    ShowHint();
}

void MinigameScan::ShowHint() {
    engine::Preferences& prefs = GetScene().GetServices().Prefs();
    const RemoteValues remote(*this);
    // With a limit of 3, stored counts 0, 1 and 2 show the hint and 3 hides it. Only a shown hint
    // raises the count.
    const bool show =
        remote.scan_to_distract_active() && ScanMinigamePlayedCount(prefs) < remote.scan_to_distract_level();
    if (scanToDistract) scanToDistract->SetActive(show);
    if (!show) return;
    SetScanMinigamePlayedCount(prefs, ScanMinigamePlayedCount(prefs) + 1);
    if (distractArrow) {
        // Loops without end; Reset kills it by id and puts the arrow back.
        engine::LocalMoveY(*distractArrow, distractArrowPos.y + 15.0f, 0.5f)
            .SetId(kHintArrow)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void MinigameScan::Update() {
    if (!isPlaying || boxOpened) return;
    const engine::PointerState& pointer = GetScene().GetInput().Pointer();
    const float x = pointer.position.x;
    if (pointer.pressedThisFrame) {
        SwipeStartPosition = CurrentSwipePosition = x;
        mDifference = 0.0f;
        // Only the first press starts the clock; later presses just begin a new swipe.
        if (!AutoFailStarted()) {
            StartAutoFail(kTimeLimit);
            scannable = true;
            // The beam starts on the guard: the first touch is his first contact.
            if (scanner) scanner->Scanned();
        }
    } else if (pointer.held) {
        const float difference = PlayerMovement::CheckSwipeByInputPosition(
            pointer, x, SwipeStartPosition, CurrentSwipePosition, mDifference, left_right_speed);
        if (std::abs(difference) > 0.5f) RotateYByXinput(difference);
    } else if (pointer.releasedThisFrame) {
        mDifference = 0.0f;
    }
}

void MinigameScan::RotateYByXinput(float difference) {
    if (!scanner) return;
    engine::Transform& beam = scanner->GetTransform();
    const glm::vec3 angles = beam.LocalEulerAngles();
    // A difference of 20 lowers the yaw by 10 degrees, and the result is held within kMaxYaw to
    // either side.
    const float yaw = PlayerMovement::ClampAngle(angles.y - 0.5f * difference, -kMaxYaw, kMaxYaw);
    beam.SetLocalEulerAngles({angles.x, yaw, angles.z});
}

void MinigameScan::TintBar(glm::vec4 color, float duration, const char* id, engine::Ease ease) {
    if (sliderImage) engine::TweenColor(*sliderImage, color, duration).SetEase(ease).SetId(id);
    if (scannerRenderer) {
        engine::MeshRenderer* beam = scannerRenderer;
        engine::TweenColor(
            GetScene().Tweens(), [beam] { return beam->tint; },
            [beam](const glm::vec4& c) { beam->tint = c; }, color, duration)
            .SetEase(ease)
            .SetId(id)
            .SetTarget(beam, beam->Token());
    }
}

// Any contact fills the bar and a count of zero drains it. Further contacts during a fill return
// early, so it is not restarted. After a partial drain the fill still takes the full kFillSeconds:
// from 0.4 it covers the remaining 0.6 in that time.
void MinigameScan::OnScanTriggerCheckble(int checkCount) {
    if (!isPlaying) return;
    if (checkCount > 0) {
        if (twRew) {
            GetScene().Tweens().Kill(kDrain);
            twRew = {};
        }
        if (sliderCanvas) sliderCanvas->SetActive(true);
        if (tw || !sliderImage) return;
        tw = &engine::TweenFillAmount(*sliderImage, 1.0f, kFillSeconds)
                  .SetEase(engine::Ease::Linear)
                  .SetId(kFill)
                  .OnUpdate([this] { Pulse(0.025f, &VibrationsManager::PlayLight); })
                  .OnComplete([this] {
                      SetState(MinigameState::Won);
                      StartSequence(ScanCompleted());
                  });
        TintBar(kGreen, kFillSeconds, kFill, engine::Ease::Linear);
        return;
    }
    // Fill and drain write the same bar, so one must end before the other begins. Emptying tw as
    // well lets the next contact start a new fill.
    GetScene().Tweens().Kill(kFill);
    tw = {};
    if (!sliderImage) return;
    twRew = &engine::TweenFillAmount(*sliderImage, 0.0f, 0.5f).SetId(kDrain);
    TintBar(kWhite, 0.5f, kDrain, engine::Ease::OutQuad);
}

// Runs twice on a win, first from ScanCompleted and then from ContinueOnMiniGameEnd, so each step
// must bear repeating. Setting boxOpened here also keeps the pending time-out from failing a game
// already won.
void MinigameScan::OnMinigameEnd() {
    OpenOverlay(false);
    isPlaying = false;
    GetScene().Tweens().Kill(kFill);
    GetScene().Tweens().Kill(kDrain);
    tw = {};
    twRew = {};
    boxOpened = true;
    if (sliderCanvas) sliderCanvas->SetActive(false);
    if (scanner) scanner->Object().SetActive(false);
}

engine::Sequence MinigameScan::ScanCompleted() {
    OnMinigameEnd();
    if (GuardCollectable* guard = Guard()) guard->PlayMinigame();
    Character* thief = Thief();
    if (!thief) co_return;
    engine::Transform& walker = thief->GetTransform();
    // Remembered before the walk to the safe, because the walk back at the end returns the thief
    // to this z.
    const float homeZ = walker.Position().z;
    CharacterAnimationController* animation = thief->animationController;
    if (animation) animation->PlayWalk();
    if (thiefStopPoint) engine::MoveZ(walker, thiefStopPoint->Position().z, 0.7f);
    co_await engine::NextFrame();
    if (animation) animation->PlayMinigame1Animation();
    if (safeboxWheel) {
        // A turn of -360 degrees ends where it began, so it needs the mode that goes beyond a full
        // circle to be seen at all.
        engine::LocalRotate(*safeboxWheel, {0.0f, 0.0f, -360.0f}, 0.7f, engine::RotateMode::Beyond360)
            .OnUpdate([this] { Pulse(0.25f, &VibrationsManager::PlayActionMaded); });
    }
    co_await engine::WaitSeconds(0.7f);
    if (animation) animation->PlayIdle();
    engine::Sequence opening = OpenSafe(box, safeBoxDoor);
    co_await std::move(opening);
    if (award) FlyToThief(*award);
    co_await engine::WaitSeconds(0.25f);
    ShowAwardOnThief();
    co_await engine::WaitSeconds(0.15f);
    if (animation) animation->PlayWalk();
    engine::MoveZ(walker, homeZ, 0.4f);
    co_await engine::NextFrame();
    // Waits out the 0.4-second walk back before the group moves on.
    co_await engine::WaitSeconds(0.4f);
    ContinueOnMiniGameEnd();
}

void MinigameScan::ContinueOnMiniGameEnd() {
    Minigame::ContinueOnMiniGameEnd();
    OnMinigameEnd();
    SetMaterials(boxFadedMaterial);
}

void MinigameScan::OnTimeUp() {
    isPlaying = false;
    Failed();
}

void MinigameScan::Reset() {
    Minigame::Reset();
    // Killed before the values below are restored, or a running tween would write over the bar,
    // the tint or the arrow.
    GetScene().Tweens().Kill(kFill);
    GetScene().Tweens().Kill(kDrain);
    GetScene().Tweens().Kill(kHintArrow);
    if (distractArrow) distractArrow->SetLocalPosition(distractArrowPos);
    OpenOverlay(false);
    tw = {};
    twRew = {};
    if (scannerRenderer) scannerRenderer->tint = kWhite;
    scannable = false;
    isPlaying = false;
    boxOpened = true;
    if (scanner) scanner->Object().SetActive(false);
    SetMaterials(boxMaterial);
    if (safeBoxDoor) safeBoxDoor->SetLocalEulerAngles(glm::vec3(0.0f));
    if (sliderImage) sliderImage->SetFillAmount(0.0f);
    if (sliderCanvas) sliderCanvas->SetActive(false);
    if (scanner) scanner->GetTransform().SetLocalEulerAngles(scannerRot);
    if (GuardCollectable* guard = Guard()) guard->ResetBehaviour();
    DestroyAward();
    // Drops contacts still counted when the beam was switched off, so the next game starts at
    // zero.
    if (scanner) scanner->enterCount = 0;
    StopAutoFail();
    if (scanToDistract) scanToDistract->SetActive(false);
}

void MinigameScan::Failed() {
    if (scanner) scanner->Object().SetActive(false);
    // Comes before the shared ending, since it resets the guard's behaviour and the shared ending
    // then plays his gun animation.
    Reset();
    Minigame::Failed();
}

}  // namespace game
