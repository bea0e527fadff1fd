#pragma once

#include "engine/core/Handle.h"
#include "game/minigames/Minigame.h"

#include <glm/glm.hpp>

namespace engine {
class Image;
class Slider;
}  // namespace engine

namespace game {

class ThiefCharAnimationController;

// The thief cracks a safe: holding turns its dial and fills a bar, and letting go
// inside the success window opens it. A miss turns the dial back.
class MinigameTapHold : public Minigame {
  public:
    static constexpr float kTimeLimit = 6.0f;
    static constexpr float kFillSeconds = 2.5f;

    engine::Transform* safeboxWheel = nullptr;
    engine::Transform* safeBoxDoor = nullptr;
    engine::Transform* box = nullptr;
    engine::SceneObject* sliderBase = nullptr;
    engine::Image* itemImage = nullptr;
    engine::Slider* slider = nullptr;
    float sliderValMin = 0.6f;
    float sliderValMax = 0.85f;

    MinigameType Kind() const override { return MinigameType::taphold; }
    float Progress() const override;

    void StartMiniGame() override;
    void Reset() override;
    void ContinueOnMiniGameEnd() override;
    void Failed() override;
    void SetAward();

    void OnCreate() override;
    void Update() override;

  protected:
    void OnLevelCreated() override { Reset(); }

  private:
    engine::Sequence MinigameAnim();
    engine::Sequence OpenMinigameBoxAnim();
    void Hold();
    void Release();
    void PauseThief();
    void PlayThief();

    glm::vec3 cachedRot{0.0f};
    engine::Handle<engine::Tween> tw;
    bool holdStarted = false;  // a finished hold tween still counts until the release clears it
    engine::Handle<engine::Tween> twRev;
    ThiefCharAnimationController* thiefCharAnimation = nullptr;
};

}  // namespace game
