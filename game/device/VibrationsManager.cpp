/*
 * Passes haptic pulses to the device service while VibrationsOn is set. OnCreate loads that flag
 * from the preferences; OpenHaptic and CloseHaptic report the change, set the flag, store it and
 * swap the two toggle objects. Patterns of several pulses run as sequences on this component.
 */
#include "game/device/VibrationsManager.h"

#include "engine/core/Scene.h"
#include "engine/services/Services.h"
#include "game/flow/LevelManager.h"

namespace game {

VibrationsManager* VibrationsManager::Instance = nullptr;

void VibrationsManager::OnCreate() {
    Instance = this;
    // Vibrations are on until the player turns them off, since a missing key reads as 1.
    VibrationsOn = GetScene().GetServices().Prefs().GetInt(kVibrationsKey, 1) == 1;
    SetButtons();
}

void VibrationsManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void VibrationsManager::Play(engine::HapticKind kind) {
    if (VibrationsOn) GetScene().GetServices().GetHaptics().Play(kind);
}

void VibrationsManager::PlayPowerOff() {
    if (!VibrationsOn) return;
    // Ends a pattern still waiting for its second pulse, which would otherwise land inside the new
    // one.
    mPowerOffRoutine.Stop();
    mPowerOffRoutine = StartSequence(PowerOffRoutine());
}

// PlayPowerOff has already checked the setting, so both pulses go straight to the service.
engine::Sequence VibrationsManager::PowerOffRoutine() {
    GetScene().GetServices().GetHaptics().Play(engine::HapticKind::Failure);
    co_await engine::WaitRealSeconds(0.45f);
    GetScene().GetServices().GetHaptics().Play(engine::HapticKind::Warning);
}

void VibrationsManager::DelayedRoutine(int count) {
    StartSequence(BurstRoutine(count));
}

engine::Sequence VibrationsManager::BurstRoutine(int count) {
    for (int i = 0; i < count; ++i) {
        // The wait is shorter than a frame at 60 a second (about 16.7 ms). Each pulse goes through
        // Play, so switching vibrations off also silences the rest of a burst. A count of 0 or
        // below plays nothing.
        co_await engine::WaitSeconds(0.007f);
        PlayActionMaded();
    }
}

int VibrationsManager::CurrentLevel() const {
    return LevelManager::Instance ? LevelManager::Instance->CurrentLevel() : 1;
}

void VibrationsManager::HapticEnabled(int level) {
    GetScene().GetServices().Publisher().CustomEvent("haptick_enabled", level);
}

void VibrationsManager::HapticDisabled(int level) {
    GetScene().GetServices().Publisher().CustomEvent("haptick_disabled", level);
}

void VibrationsManager::OpenHaptic() {
    HapticEnabled(CurrentLevel());
    VibrationsOn = true;
    GetScene().GetServices().Prefs().SetInt(kVibrationsKey, 1);
    SetButtons();
}

void VibrationsManager::CloseHaptic() {
    HapticDisabled(CurrentLevel());
    VibrationsOn = false;
    GetScene().GetServices().Prefs().SetInt(kVibrationsKey, 0);
    SetButtons();
}

void VibrationsManager::SetButtons() {
    // The toggles change only as a pair; with one missing, the other is left as it is.
    if (!EnabledButton || !DisabledButton) return;
    EnabledButton->SetActive(VibrationsOn);
    DisabledButton->SetActive(!VibrationsOn);
}

}  // namespace game
