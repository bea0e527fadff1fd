#pragma once

#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "game/minigames/Minigame.h"

#include <glm/glm.hpp>

namespace engine {
class Image;
class Preferences;
}  // namespace engine

namespace game {

class Scanner;

// The player swipes a scanner beam onto the guard; while it stays on him a bar
// fills, and a full bar charms him while the thief opens the safe.
class MinigameScan : public Minigame {
  public:
    static constexpr const char* kPlayedCountKey = "ScanMinigamePlayedCount";
    static constexpr float kTimeLimit = 5.0f;
    static constexpr float kFillSeconds = 2.5f;
    static constexpr float kMaxYaw = 35.0f;

    engine::Transform* safeboxWheel = nullptr;
    engine::Transform* box = nullptr;
    engine::Transform* safeBoxDoor = nullptr;
    Scanner* scanner = nullptr;
    engine::Image* sliderImage = nullptr;
    engine::SceneObject* sliderCanvas = nullptr;
    engine::MeshRenderer* scannerRenderer = nullptr;
    engine::SceneObject* scanToDistract = nullptr;
    engine::Transform* distractArrow = nullptr;
    // Guard contacts of the beam count only from the first touch of a play.
    bool scannable = false;
    float left_right_speed = 0.05f;

    static int ScanMinigamePlayedCount(engine::Preferences& prefs);
    static void SetScanMinigamePlayedCount(engine::Preferences& prefs, int value);

    MinigameType Kind() const override { return MinigameType::scan; }
    float Progress() const override;

    void StartMiniGame() override;
    void Reset() override;
    void ContinueOnMiniGameEnd() override;
    void Failed() override;
    // The scanner's guard contacts changed to `checkCount`.
    void OnScanTriggerCheckble(int checkCount);
    void RotateYByXinput(float difference);
    void OnMinigameEnd();

    void OnCreate() override;
    void Update() override;

  protected:
    void OnLevelCreated() override;
    void OnTimeUp() override;

  private:
    engine::Sequence MinigameAnim();
    engine::Sequence ScanCompleted();
    void ShowHint();
    // The bar and the beam together.
    void TintBar(glm::vec4 color, float duration, const char* id, engine::Ease ease);

    glm::vec3 scannerRot{0.0f};
    glm::vec3 distractArrowPos{0.0f};
    float SwipeStartPosition = 0.0f;
    float CurrentSwipePosition = 0.0f;
    float mDifference = 0.0f;
    engine::Handle<engine::Tween> tw;
    engine::Handle<engine::Tween> twRew;
};

}  // namespace game
