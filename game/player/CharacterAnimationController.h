#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/time/Sequence.h"

#include <memory>

namespace engine {
class Animator;
class AnimatorOverrideController;
}  // namespace engine

namespace game {

class Character;
class PlayerMovement;

// Drives the animator of the character's current visual: idle and walk (with or
// without money in hand), the jump trigger, the stumble that also brakes the
// group, the dance or idle at the end, and the poses the minigames ask for.
class CharacterAnimationController : public engine::Component {
  public:
    static constexpr const char* walkingAnim = "walk";
    static constexpr const char* idleId = "Idle";
    static constexpr const char* walkingId = "walk";
    static constexpr const char* turnid = "turn";
    static constexpr const char* stumbleid = "stumble";
    static constexpr const char* jumpId = "Jump";
    static constexpr const char* danceState = "dance";
    static constexpr const char* hitFallBackState = "hitfallback";

    engine::Animator* animator = nullptr;
    engine::ClipPtr walkAnim;
    engine::ClipPtr moneyWalkAnim;
    std::shared_ptr<engine::AnimatorOverrideController> animatorOverrideController;
    game::Character* character = nullptr;

    void OnEnable() override;
    void OnDisable() override;

    void Initialize(game::Character& owner) { character = &owner; }
    // Adopts a visual's animator under a fresh override controller and starts idle.
    void SetAnimator(engine::Animator* visualAnimator);
    void SetAnimations(bool isMoneyWalk);
    void PlayIdle();
    void PlayWalk();
    void OnLevelStarted();
    void OnLevelEnd();
    void PlayDanceAnim();
    void Jump();
    // Stops the group dead and speeds it up again twice, over about half a second.
    void Stumble(game::PlayerMovement& movement);
    engine::Sequence TurnRoutine();
    void Turn();
    // Playback speed of every layer (the jump speeds it up).
    void SetSpeed(float speed);

    virtual void PlayMinigame1Animation() {}
    virtual void PlayMinigame3Animation() {}

  protected:
    // Plays a state of the base layer from a normalized time.
    void PlayState(const char* state, float normalizedTime = 0.0f);

  private:
    bool HoldsMoney() const;

    engine::Subscription m_levelStarted;
};

// The beauty's poses.
class NormalCharAnimationController : public CharacterAnimationController {
  public:
    static constexpr const char* blendId = "Blend";

    void PlayMinigame1Animation() override { PlayState("sexypose", 0.2f); }
    void PlayFallBackAnim() { PlayState(hitFallBackState, 0.2f); }
    // Plays the blend state and moves its blend from 0 to 1 in a second per playing clip.
    void Blendd();
};

// The thief's poses, and a pause for the tap-and-hold minigame.
class ThiefCharAnimationController : public CharacterAnimationController {
  public:
    void PlayMinigame1Animation() override { PlayState("opencase"); }
    void PlayMinigame3Animation() override { PlayState("thiefsquad"); }
    void PlayFallBackAnim() { PlayState(hitFallBackState, 0.2f); }
    void Pause() { SetSpeed(0.0f); }
    void Play() { SetSpeed(1.0f); }
};

}  // namespace game
