/*
 * Runs the flow that the station kinds share, calling into them through virtual hooks. TakeOverRun
 * halts the couple and slides them to their stop points, and StartAutoFail begins a countdown that
 * calls OnTimeUp unless boxOpened is set by then. The game ends either in ContinueOnMiniGameEnd,
 * which gives movement and camera back, or in Failed, which reports the game over 0.7 seconds
 * later. The state follows these steps, with Playing and Won coming from the kind through
 * SetState, and each new level puts an enabled station back to Ready.
 */
#include "game/minigames/Minigame.h"

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"
#include "game/collectables/GuardCollectable.h"
#include "game/core/CoroutineHelper.h"
#include "game/device/FeedbackTexts.h"
#include "game/device/VibrationsManager.h"
#include "game/flow/CameraManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/SmoothFollow.h"
#include "game/minigames/StationAwards.h"
#include "game/player/Carrier.h"
#include "game/player/Character.h"
#include "game/player/CharacterAnimationController.h"
#include "game/player/LookAtCamera.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerMovement.h"
#include "game/screens/EndUI.h"

#include <algorithm>

namespace game {
namespace {

// One id for both timer tweens, so a single Kill stops the shrinking fill and the colour change
// together.
constexpr const char* kTimerTweenId = "mgTimer";
constexpr float kSlideSeconds = 0.35f;

SmoothFollow* Camera() {
    return CameraManager::Instance ? CameraManager::Instance->SmoothFollow : nullptr;
}

void SetCarriers(PlayerController& player, const std::shared_ptr<engine::Material>& material) {
    for (Character* character : player.characters) {
        if (character->carrier) character->carrier->SetMaterials(material);
    }
}

}  // namespace

const char* ToString(MinigameState state) {
    switch (state) {
        case MinigameState::Ready:
            return "Ready";
        case MinigameState::Entering:
            return "Entering";
        case MinigameState::Playing:
            return "Playing";
        case MinigameState::Won:
            return "Won";
        case MinigameState::Done:
            return "Done";
        case MinigameState::Failed:
            return "Failed";
    }
    // Reached only for a value outside the enum.
    return "Ready";
}

const char* ToString(MinigameType type) {
    switch (type) {
        case MinigameType::taptap:
            return "taptap";
        case MinigameType::taphold:
            return "taphold";
        case MinigameType::scan:
            return "scan";
    }
    return "taptap";
}

PlayerController* Minigame::Player() const {
    return LevelManager::Instance ? LevelManager::Instance->currentPlayer() : nullptr;
}

// The order of the group's list decides the roles: entry 0 is the beauty, entry 1 the thief. Both
// lookups give null while the group is too small.
Character* Minigame::Beauty() const {
    PlayerController* player = Player();
    return player && !player->characters.empty() ? player->characters[0] : nullptr;
}

Character* Minigame::Thief() const {
    PlayerController* player = Player();
    return player && player->characters.size() > 1 ? player->characters[1] : nullptr;
}

GuardCollectable* Minigame::Guard() const {
    if (policeAnimator) {
        if (auto* guard = policeAnimator->Object().GetComponentInParent<GuardCollectable>(true)) return guard;
    }
    return Object().GetComponentInChildren<GuardCollectable>(true);
}

void Minigame::HideGuardFace() {
    auto* guard = Object().GetComponentInChildren<GuardCollectable>(true);
    if (guard && guard->face) guard->face->SetActive(false);
}

void Minigame::OnCreate() {
    // The level manager runs it, so it also happens while the station waits in its pool.
    if (!LevelManager::Instance) return;
    // The wait runs on the level manager and may outlast the station, so it holds a handle and
    // checks it before touching any member.
    engine::Handle<Minigame> self(this);
    CoroutineHelper::Delayed(
        *LevelManager::Instance,
        [self] {
            if (!self) return;
            self->HideGuardFace();
            // The timer widget is known only from here on; StartTimer copes with a null one.
            if (GameManager::Instance) self->timer = GameManager::Instance->currentTimer;
        },
        0.2f);
}

void Minigame::OnEnable() {
    if (GameManager::Instance)
        m_levelCreated = GameManager::Instance->OnLevelCreated.Add([this] {
            m_enteredAt = -1.0f;
            OnLevelCreated();
            // Set after the kind's own handler, so Ready is not reported before the station has
            // been put back.
            m_state = MinigameState::Ready;
        });
    if (!LevelManager::Instance) return;
    engine::Handle<Minigame> self(this);
    CoroutineHelper::Delayed(
        *LevelManager::Instance,
        [self] {
            if (self) self->HideGuardFace();
        },
        1.0f);
}

void Minigame::OnDisable() {
    // OnEnable subscribes anew, so a disabled station does not react to new levels.
    m_levelCreated.Reset();
}

void Minigame::Reset() {
    ResetTimer();
}

// The countdown is three stored values read against the game clock; the bar and its colour are
// tweens that only display it. The values are set before the widget check, so TimeLeft works
// without a widget too.
void Minigame::StartTimer(float duration) {
    m_countdownStart = GetScene().GetClock().Time();
    m_countdownLength = duration;
    m_countdownRunning = true;
    if (!timer || !timer->timer || !timer->fillImage) return;
    timer->timer->SetActive(true);
    engine::Image& fill = *timer->fillImage;
    engine::TweenFillAmount(fill, 0.0f, duration).SetEase(engine::Ease::Linear).SetId(kTimerTweenId);
    const engine::Gradient gradient =
        GameManager::Instance ? GameManager::Instance->miniGameTimeGradientColor : engine::Gradient{};
    // Runs from 0 to 1 over the same duration as the fill, so the gradient reaches its end as the
    // bar empties. The setter holds the image by reference, hence the image's token as target.
    engine::TweenValue<float>(
        GetScene().Tweens(), [] { return 0.0f; },
        [&fill, gradient](const float& t) { fill.color = gradient.Evaluate(t); }, 1.0f, duration)
        .SetEase(engine::Ease::Linear)
        .SetId(kTimerTweenId)
        .SetTarget(&fill, fill.Token());
}

void Minigame::Stoptimer() {
    m_countdownRunning = false;
    GetScene().Tweens().Kill(kTimerTweenId);
    if (timer && timer->timer) timer->timer->SetActive(false);
}

void Minigame::ResetTimer() {
    if (!timer) return;
    // The tweens have to stop first, or they would write over the full bar and the base colour set
    // below.
    Stoptimer();
    if (!timer->fillImage) return;
    timer->fillImage->SetFillAmount(1.0f);
    if (GameManager::Instance) timer->fillImage->color = GameManager::Instance->minigameTimerBaseColor;
}

// A 10-second countdown started at time 40 gives 7 at time 43. From time 50 on it gives 0, not
// none, until Stoptimer clears the running flag.
std::optional<float> Minigame::TimeLeft() const {
    if (!m_countdownRunning) return std::nullopt;
    const float elapsed = GetScene().GetClock().Time() - m_countdownStart;
    return std::max(0.0f, m_countdownLength - elapsed);
}

void Minigame::SetMaterials(const std::shared_ptr<engine::Material>& material) {
    for (engine::MeshRenderer* renderer : boxRenderers) renderer->material = material;
}

void Minigame::TakeOverRun(const Entry& entry) {
    PlayerController* player = Player();
    // Without a player, its movement or a stop line the run is left as it was, state included.
    if (!player || !player->PlayerMovement || !entry.stopLine) return;
    m_state = MinigameState::Entering;
    m_enteredAt = GetScene().GetClock().Time();
    SetCarriers(*player, player->moneyFadeMaterial);
    // Nothing in this class turns the start volume on again; a kind has to do that when a level is
    // created.
    if (startCollider) startCollider->SetEnabled(false);
    PlayerMovement& movement = *player->PlayerMovement;
    movement.IsRotating = false;
    // The longest the group may still walk forward. Slide stops it earlier if it reaches the stop
    // line first.
    CoroutineHelper::Delayed(
        *this, [&movement] { movement.IsMoving = false; }, entry.stopDelay);
    player->OpenCloseRings(false);
    if (Character* thief = Thief(); thief && thiefStopPoint) {
        Slide(*thief, thiefStopPoint->Position().x, *entry.stopLine, entry.thiefPose);
    }
    if (Character* beauty = Beauty(); beauty && beautyStopPoint) {
        Slide(*beauty, beautyStopPoint->Position().x, *entry.stopLine, entry.beautyPose);
    }
    if (SmoothFollow* camera = Camera()) {
        if (entry.scanView) {
            camera->SetMinigame3State();
        } else {
            camera->SetMinigameState();
        }
    }
}

// The character moves sideways on its own, but the forward stop acts on the whole group. With the
// line at z 50, a group at 49.6 is left to walk on, and one at 50.4 is stopped and set back to 50.
// This check lasts only as long as the 0.35-second slide.
void Minigame::Slide(Character& character, float x, const engine::Transform& stopLine, Pose pose) {
    PlayerController* player = Player();
    engine::Handle<engine::SceneObject> line(&stopLine.Object());
    engine::MoveX(character.GetTransform(), x, kSlideSeconds)
        .OnUpdate([player, line] {
            if (!player || !line || !player->PlayerMovement) return;
            engine::Transform& group = player->GetTransform();
            glm::vec3 position = group.Position();
            const float stopZ = line->GetTransform().Position().z;
            if (position.z < stopZ) return;
            player->PlayerMovement->IsMoving = false;
            position.z = stopZ;
            group.SetPosition(position);
        })
        .OnComplete([&character, pose] {
            // The pose waits for the end of the slide, so it does not play while the character is
            // still moving sideways.
            CharacterAnimationController* animation = character.animationController;
            if (!animation) return;
            switch (pose) {
                case Pose::Idle:
                    animation->PlayIdle();
                    break;
                case Pose::Minigame1:
                    animation->PlayMinigame1Animation();
                    break;
                case Pose::Minigame3:
                    animation->PlayMinigame3Animation();
                    break;
            }
        });
}

void Minigame::StartAutoFail(float timeLimit) {
    checkAutoFailRoutine = StartSequence(CheckAutoFail(timeLimit));
}

void Minigame::StopAutoFail() {
    checkAutoFailRoutine.Stop();
    // AutoFailStarted reads the id of this handle, so emptying it lets the next first touch start
    // a new countdown.
    checkAutoFailRoutine = {};
}

engine::Sequence Minigame::CheckAutoFail(float timeLimit) {
    StartTimer(timeLimit);
    co_await engine::WaitSeconds(timeLimit);
    // Read when the time is up, not when the wait begins: a win in the meantime sets boxOpened,
    // and the wait then ends without effect.
    if (!boxOpened) OnTimeUp();
}

// Made to be called on every tween update: timeVibr holds the earliest time for the next pulse.
// With an interval of 0.25, a pulse at 10.0 silences calls until 10.25. The station has one such
// gate, so callers with different intervals hold each other back.
void Minigame::Pulse(float interval, void (VibrationsManager::*play)()) {
    const float now = GetScene().GetClock().Time();
    if (now < timeVibr) return;
    timeVibr = now + interval;
    if (VibrationsManager::Instance) (VibrationsManager::Instance->*play)();
}

// Starts from the slider's present value, and returns the tween so that the caller can chain an
// ease, an id or callbacks onto it.
engine::Tween& Minigame::TweenSlider(engine::Slider& slider, float to, float duration) {
    return engine::TweenValue<float>(
               GetScene().Tweens(), [&slider] { return slider.Value(); },
               [&slider](const float& value) { slider.SetValue(value); }, to, duration)
        .SetTarget(&slider, slider.Token());
}

// Takes 0.85 seconds in all: 0.35 for the bounce, then 0.5 for the door. The award is taken before
// the first wait and may be null, so a caller has to check it afterwards.
engine::Sequence Minigame::OpenSafe(engine::Transform* box, engine::Transform* door) {
    award = StationAwards::TakeNext(box);
    if (award) {
        engine::Transform& t = award->GetTransform();
        t.SetLocalScale(glm::vec3(1.2f));
        t.SetLocalPosition({0.0f, 1.5f, 0.0f});
        t.SetLocalEulerAngles(glm::vec3(0.0f));
    }
    if (box) {
        engine::PunchScale(*box, {0.2f, 0.0f, 0.2f}, 0.35f, 10, 1.0f);
        engine::ShakeRotation(*box, 0.35f, {30.0f, 0.0f, 0.0f}, 10, 90.0f, true);
    }
    co_await engine::WaitSeconds(0.35f);
    if (door) {
        const glm::vec3 angles = door->LocalEulerAngles();
        // Relative to the door's present yaw: from 0 it ends at 150. A door that was not put back
        // since would turn on to 300, so a kind's reset must restore it.
        engine::LocalRotate(*door, {angles.x, angles.y + 150.0f, angles.z}, 0.5f);
    }
    co_await engine::WaitSeconds(0.5f);
}

// The target is the thief's position at the time of the call and does not follow him. The scale
// reaches zero after 0.75 seconds, before the one-second move ends, so the object vanishes on the
// way.
void Minigame::FlyToThief(engine::SceneObject& flying) {
    Character* thief = Thief();
    if (!thief) return;
    engine::Move(flying.GetTransform(), thief->GetTransform().Position(), 1.0f);
    engine::Scale(flying.GetTransform(), 0.0f, 0.75f);
}

void Minigame::ShowAwardOnThief() {
    if (Character* thief = Thief()) thief->OpenAward();
}

void Minigame::ShowNextAward(engine::Image& picture) {
    const std::string sprite = StationAwards::NextSprite();
    // With no sprite name the widget keeps its current picture.
    if (sprite.empty()) return;
    picture.sprite = sprite;
    picture.SetNativeSize();
}

void Minigame::DestroyAward() {
    if (award) GetScene().Destroy(*award);
    // Cleared so that a later reset does not destroy the same object again.
    award = nullptr;
}

void Minigame::ContinueOnMiniGameEnd() {
    // Stops the visible countdown but not the wait in CheckAutoFail, which relies on boxOpened to
    // end quietly.
    Stoptimer();
    if (FeedbackTexts::instance) FeedbackTexts::instance->Open();
    SetMovementOnMinigameEnd();
    if (SmoothFollow* camera = Camera()) camera->SetDefaultState();
    m_state = MinigameState::Done;
}

// Takes back the pose, the faded money and the halt that TakeOverRun imposed; the camera is left
// to the caller.
void Minigame::SetMovementOnMinigameEnd() {
    PlayerController* player = Player();
    if (!player) return;
    for (Character* character : player->characters) {
        if (character->animationController) character->animationController->PlayWalk();
        if (character->carrier) character->carrier->SetMaterials(player->moneyMaterial);
    }
    if (player->PlayerMovement) {
        player->PlayerMovement->IsMoving = true;
        player->PlayerMovement->IsRotating = true;
    }
}

void Minigame::Failed() {
    m_state = MinigameState::Failed;
    // The couple may still stand in the start volume: it stays off until the next level is built.
    if (startCollider) startCollider->SetEnabled(false);
    auto* guard = Object().GetComponentInChildren<GuardCollectable>();
    if (guard) {
        guard->PlayGunAnim();
        if (guard->lookAt) {
            Character* thief = Thief();
            guard->lookAt->OpenWithTarget(thief ? &thief->GetTransform() : nullptr);
        }
    }
    // The guard acts at once, while the emptied carriers, the default camera and the game over
    // follow together 0.7 seconds later.
    CoroutineHelper::Delayed(
        *this,
        [this] {
            if (PlayerController* player = Player()) {
                for (Character* character : player->characters) {
                    if (!character->carrier) continue;
                    character->carrier->SetMaterials(player->moneyMaterial);
                    character->carrier->Reset();
                }
            }
            if (SmoothFollow* camera = Camera()) camera->SetDefaultState();
            // Set before GameOver, so that whatever that call triggers already finds it.
            EndUI::isBusted = true;
            if (GameManager::Instance) GameManager::Instance->GameOver(GameResult::Fail);
        },
        0.7f);
}

}  // namespace game
