#pragma once

#include "engine/core/Component.h"
#include "engine/services/Haptics.h"
#include "engine/time/Sequence.h"

namespace engine {
class SceneObject;
}

namespace game {

// The single entry point for haptic pulses; plays them only while the player's
// "Vibrations" setting is on, and owns that setting with its two toggles.
class VibrationsManager : public engine::Component {
  public:
    static VibrationsManager* Instance;
    static constexpr const char* kVibrationsKey = "Vibrations";

    bool VibrationsOn = true;
    engine::SceneObject* EnabledButton = nullptr;
    engine::SceneObject* DisabledButton = nullptr;

    void PlayLight() { Play(engine::HapticKind::Light); }
    void PlayActionMaded() { Play(engine::HapticKind::Medium); }
    void PlayHeavy() { Play(engine::HapticKind::Heavy); }
    void PlaySuccess() { Play(engine::HapticKind::Success); }
    void PlayWarning() { Play(engine::HapticKind::Warning); }
    void PlayFailure() { Play(engine::HapticKind::Failure); }
    void PlayPowerOff();
    // `count` medium pulses on consecutive frames (the landing burst of a jump).
    void DelayedRoutine(int count);

    void OpenHaptic();
    void CloseHaptic();
    void HapticEnabled(int level);
    void HapticDisabled(int level);
    void SetButtons();

    void OnCreate() override;
    void OnDestroy() override;

  private:
    void Play(engine::HapticKind kind);
    int CurrentLevel() const;
    engine::Sequence PowerOffRoutine();
    engine::Sequence BurstRoutine(int count);

    engine::SequenceHandle mPowerOffRoutine;
};

}  // namespace game
