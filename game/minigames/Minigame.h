#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/time/Sequence.h"
#include "game/minigames/MinigameTypes.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Collider;
class Image;
class MeshRenderer;
class SceneObject;
class Slider;
class Transform;
class Tween;
struct Material;
}  // namespace engine

namespace game {

class Character;
class GuardCollectable;
class PlayerController;
class VibrationsManager;

enum class MinigameState { Ready, Entering, Playing, Won, Done, Failed };
const char* ToString(MinigameState state);
const char* ToString(MinigameType type);

// A station on the road that stops the run for a short tap game: the countdown from
// the first touch, the take-over of the run, the resume after a win and the busted
// end after a time-out. The kinds add their gesture and their prize.
class Minigame : public engine::Component {
  public:
    // What every kind's template sets.
    engine::Collider* startCollider = nullptr;  // a trigger tagged "Minigame"
    engine::Transform* thiefStopPoint = nullptr;
    engine::Transform* beautyStopPoint = nullptr;
    engine::Animator* policeAnimator = nullptr;  // the guard is found on its parents
    std::shared_ptr<engine::Material> boxMaterial;
    std::shared_ptr<engine::Material> boxFadedMaterial;
    std::vector<engine::MeshRenderer*> boxRenderers;

    virtual MinigameType Kind() const = 0;
    // How far the gesture has come, 0 to 1.
    virtual float Progress() const = 0;
    MinigameState State() const { return m_state; }
    // Seconds of the countdown left; none before the first touch or once it is stopped.
    std::optional<float> TimeLeft() const;
    // Game time at which the couple last entered; below 0 while never.
    float EnteredAt() const { return m_enteredAt; }

    virtual void StartMiniGame() {}
    virtual void FinishMiniGame() {}
    virtual void Reset();
    void StartTimer(float duration);
    void Stoptimer();
    void ResetTimer();
    virtual void ContinueOnMiniGameEnd();
    void SetMovementOnMinigameEnd();
    // The busted end; the kinds reset their station first.
    virtual void Failed();
    void SetMaterials(const std::shared_ptr<engine::Material>& material);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

  protected:
    enum class Pose { Idle, Minigame1, Minigame3 };
    // How a kind takes over the run once the couple is in its start volume.
    struct Entry {
        const engine::Transform* stopLine = nullptr;  // the group stops on its z
        float stopDelay = 0.0f;                       // until the couple stops anyway
        Pose thiefPose = Pose::Idle;
        Pose beautyPose = Pose::Minigame1;
        bool scanView = false;  // the camera's other close view
    };

    virtual void OnLevelCreated() = 0;
    // Faded money, start volume off, the couple stopped and slid to its stop points,
    // the camera's close view.
    void TakeOverRun(const Entry& entry);
    // The first touch: the countdown, and `Failed` at its end while the prize is closed.
    void StartAutoFail(float timeLimit);
    void StopAutoFail();
    bool AutoFailStarted() const { return checkAutoFailRoutine.Id() != 0; }
    virtual void OnTimeUp() { Failed(); }
    // A safe opens: the next award appears over it, the safe bounces and its door swings open.
    engine::Sequence OpenSafe(engine::Transform* box, engine::Transform* door);
    // The award flies to the thief, shrinking on its way.
    void FlyToThief(engine::SceneObject& award);
    void DestroyAward();
    // The next award's picture on a progress widget, when it has one.
    static void ShowNextAward(engine::Image& picture);
    void ShowAwardOnThief();
    // A haptic pulse, at most one per `interval` seconds of game time.
    void Pulse(float interval, void (VibrationsManager::*play)());
    void SetState(MinigameState state) { m_state = state; }
    engine::Tween& TweenSlider(engine::Slider& slider, float to, float duration);

    PlayerController* Player() const;
    Character* Thief() const;
    Character* Beauty() const;
    GuardCollectable* Guard() const;

    bool isPlaying = false;
    bool boxOpened = false;
    engine::SceneObject* award = nullptr;
    float timeVibr = 0.0f;
    engine::SequenceHandle checkAutoFailRoutine;

  private:
    engine::Sequence CheckAutoFail(float timeLimit);
    void Slide(Character& character, float x, const engine::Transform& stopLine, Pose pose);
    void HideGuardFace();

    MinigameTimerUI* timer = nullptr;
    MinigameState m_state = MinigameState::Ready;
    float m_enteredAt = -1.0f;
    float m_countdownStart = 0.0f;
    float m_countdownLength = 0.0f;
    bool m_countdownRunning = false;
    engine::Subscription m_levelCreated;
};

}  // namespace game
