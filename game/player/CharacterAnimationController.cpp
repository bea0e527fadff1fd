/*
 * Turns game events into animator state for whichever visual the character currently wears.
 * SetAnimator comes first: it wraps the visual's controller in an override, and that override is
 * where SetAnimations swaps the walking clip. The play methods set the idle and walk bools and
 * then jump to a state through PlayState. With no animator adopted, animator calls are skipped,
 * though the turns and speed tweens on transforms and movement still run.
 */
#include "game/player/CharacterAnimationController.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/core/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/ValueTween.h"
#include "game/core/CoroutineHelper.h"
#include "game/core/RemoteValues.h"
#include "game/flow/GameManager.h"
#include "game/player/Character.h"
#include "game/player/PlayerMovement.h"

#include <algorithm>

namespace game {

void CharacterAnimationController::OnEnable() {
    // Without a GameManager at this moment nothing is subscribed, and the level start goes unheard
    // until the component is enabled again.
    if (GameManager::Instance)
        m_levelStarted = GameManager::Instance->OnLevelStarted.Add([this] { OnLevelStarted(); });
}

void CharacterAnimationController::OnDisable() {
    m_levelStarted.Reset();
}

void CharacterAnimationController::SetAnimator(engine::Animator* visualAnimator) {
    animator = visualAnimator;
    animatorOverrideController.reset();
    if (animator) {
        // A visual that wore an override before gets a fresh one over the same asset.
        auto running = animator->RuntimeController();
        // Wrapping the old override itself would add a layer with each adoption and let its
        // swapped clips show through.
        if (auto* wrapped = dynamic_cast<const engine::AnimatorOverrideController*>(running.get())) {
            running = wrapped->Wrapped();
        }
        animatorOverrideController = std::make_shared<engine::AnimatorOverrideController>(running);
        animator->SetRuntimeController(animatorOverrideController);
    }
    // Comes after the controller swap, so the idle state starts on the new controller.
    PlayIdle();
}

void CharacterAnimationController::SetAnimations(bool isMoneyWalk) {
    if (!animator || !animatorOverrideController) return;
    animatorOverrideController->SetOverride(walkingId, isMoneyWalk ? moneyWalkAnim : walkAnim);
}

bool CharacterAnimationController::HoldsMoney() const {
    return character && character->money > 0;
}

void CharacterAnimationController::PlayState(const char* state, float normalizedTime) {
    if (animator) animator->Play(state, 0, normalizedTime);
}

void CharacterAnimationController::PlayIdle() {
    if (!animator) return;
    animator->SetBool(idleId, true);
    animator->SetBool(walkingId, false);
    PlayState(idleId);
}

void CharacterAnimationController::PlayWalk() {
    if (!animator) return;
    animator->SetBool(idleId, false);
    animator->SetBool(walkingId, true);
    // The clip is swapped before the state starts. Nothing is swapped back when the money is gone:
    // the last choice holds until SetAnimations(false) or a new SetAnimator.
    if (HoldsMoney()) SetAnimations(true);
    PlayState(walkingId);
}

// Sets the same bools as PlayWalk but does not jump to the walk state, leaving that change to the
// animator's own transitions.
void CharacterAnimationController::OnLevelStarted() {
    if (!animator) return;
    animator->SetBool(idleId, false);
    animator->SetBool(walkingId, true);
    if (HoldsMoney()) SetAnimations(true);
}

void CharacterAnimationController::OnLevelEnd() {
    const bool won = !GameManager::Instance || GameManager::Instance->result != GameResult::Fail;
    // A missing GameManager counts as a win, and the remote value is only asked for after a fail.
    if (won || RemoteValues(*this).fail_dance_animation_active()) {
        PlayDanceAnim();
    } else {
        PlayIdle();
    }
}

void CharacterAnimationController::PlayDanceAnim() {
    PlayState(danceState);
    GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
}

void CharacterAnimationController::Jump() {
    if (animator) animator->SetTrigger(jumpId);
}

void CharacterAnimationController::SetSpeed(float speed) {
    if (animator) animator->SetSpeed(speed);
}

// The movement is held by handle because the delayed steps and tweens may outlive it. With Speed 5
// and cachedSpeed 6, Speed goes from 0 to max(4, 5) = 5 in 0.25 s, then from 0 to 6 in 0.2 s.
void CharacterAnimationController::Stumble(game::PlayerMovement& movement) {
    if (animator) animator->SetBool(stumbleid, true);
    engine::Handle<game::PlayerMovement> group(&movement);
    const auto speedTween = [this, group](float end, float duration) {
        engine::TweenValue<float>(
            GetScene().Tweens(), [] { return 0.0f; },
            [group](const float& v) {
                if (group) group->Speed = v;
            },
            end, duration)
            .From(0.0f)
            .SetTarget(group.Get(), group->Token());
    };
    speedTween(std::max(movement.Speed - 1.0f, movement.cachedSpeed - 1.0f), 0.25f);
    // Starts 0.01 s after the first tween's end, so the two do not write Speed at once.
    CoroutineHelper::Delayed(
        *this,
        [group, speedTween] {
            if (group) speedTween(group->cachedSpeed, 0.2f);
        },
        0.26f);
    CoroutineHelper::Delayed(
        *this,
        [this] {
            if (animator) animator->SetBool(stumbleid, false);
        },
        1.0f);
}

engine::Sequence CharacterAnimationController::TurnRoutine() {
    PlayIdle();
    // The turn is started but not awaited: the sequence ends at once while the tween runs on for
    // half a second.
    engine::Rotate(GetTransform(), {0.0f, 180.0f, 0.0f}, 0.5f);
    co_return;
}

void CharacterAnimationController::Turn() {
    StartSequence(TurnRoutine());
}

void NormalCharAnimationController::Blendd() {
    PlayState(blendId);
    if (!animator) return;
    // The number of clips is used as seconds, so two playing clips give a tween of 2 s.
    const float duration = static_cast<float>(animator->GetCurrentClips(0).size());
    engine::Handle<engine::Animator> target(animator);
    engine::TweenValue<float>(
        GetScene().Tweens(), [target] { return target ? target->GetFloat(blendId) : 0.0f; },
        [target](const float& v) {
            if (target) target->SetFloat(blendId, v);
        },
        1.0f, duration)
        .From(0.0f)
        .SetTarget(animator, animator->Token());
}

}  // namespace game
