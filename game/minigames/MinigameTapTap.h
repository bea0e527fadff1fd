#pragma once

#include "engine/core/Handle.h"
#include "game/minigames/Minigame.h"

#include <glm/glm.hpp>

namespace engine {
class Image;
class Slider;
}  // namespace engine

namespace game {

// The award lies in a glass case; steady taps move a hook to the glass, which
// drifts back when the player pauses. Twelve taps reach the glass.
class MinigameTapTap : public Minigame {
  public:
    static constexpr const char* motionTimeParam = "motiontime";
    static constexpr int kTapsToReach = 12;
    static constexpr float kTimeLimit = 5.0f;
    static constexpr float kDefaultReachThreshold = 0.7f;

    engine::Transform* awardParent = nullptr;
    engine::Transform* ikParent = nullptr;  // the hook's grip
    engine::Transform* glass = nullptr;
    engine::Transform* glassParent = nullptr;
    engine::Animator* hookAnimator = nullptr;
    engine::SceneObject* sliderBase = nullptr;
    engine::Slider* slider = nullptr;
    engine::Image* itemImage = nullptr;
    float reachThreshold = kDefaultReachThreshold;  // the hook touches the glass

    MinigameType Kind() const override { return MinigameType::taptap; }
    float Progress() const override;
    float MotionTime() const { return motionTime; }

    void StartMiniGame() override;
    void Reset() override;
    void ContinueOnMiniGameEnd() override;
    void Failed() override;
    void SetAward();

    void OnCreate() override;
    void Update() override;

  protected:
    void OnLevelCreated() override;

  private:
    engine::Sequence MinigameAnim();
    engine::Sequence CheckReverseMovement();
    engine::Sequence OnThresholdReachedRoutine();
    void Tap();
    void ShowMotion();
    engine::Tween& TweenMotion(float to, float duration);

    engine::Handle<engine::Tween> tw;
    engine::Handle<engine::Tween> twRev;
    float motionTime = 0.0f;
    engine::SequenceHandle checkReverseRoutine;
    glm::vec3 cachedGlassPos{0.0f};
    glm::vec3 cachedGlassRot{0.0f};
};

}  // namespace game
