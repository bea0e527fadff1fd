/*
 * Lowers rendering quality through two Android-only checks that both end in SetQualityLow: memory
 * and processor clock 0.4 seconds after creation, and the mean frame rate of 40 frames, sampled
 * once a level has been created. Other code can force the same step by raising SetQualityToLow.
 * The verdict is kept in the static IsLowQuality, which is sent to analytics one second after
 * creation. Nothing here restores the former settings.
 */
#include "game/device/DeviceQualityManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/services/Services.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/CoroutineHelper.h"
#include "game/core/RemoteValues.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"

#include <array>

namespace game {

bool DeviceQualityManager::IsLowQuality = false;

// Either figure alone makes a device weak: 4096 MB at 2199 MHz is weak, 2048 MB at 2200 MHz is
// not.
bool IsWeakDevice(const engine::DeviceInfo& device) {
    if (device.platform != engine::RuntimePlatform::Android) return false;
    return device.systemMemoryMB < 2048 || device.processorFrequencyMHz <= 2199;
}

bool IsSlowFrameRate(float sampledAverageFps, engine::RuntimePlatform platform) {
    return sampledAverageFps < 25.0f && platform == engine::RuntimePlatform::Android;
}

std::optional<float> SampledAverageFps(std::span<const float> unscaledFrameTimes) {
    int total = 0;
    int counted = 0;
    for (const float frameTime : unscaledFrameTimes) {
        if (frameTime <= 0.0f) continue;
        // Each rate is cut to a whole number before it is summed: frames of 0.03 s and 0.017 s
        // count as 33 and 58, so the mean is 45.5.
        total += static_cast<int>(1.0f / frameTime);
        ++counted;
    }
    if (counted == 0) return std::nullopt;
    return static_cast<float>(total) / static_cast<float>(counted);
}

// The event is built on first use, so a subscriber does not depend on the order in which statics
// are initialised.
engine::Event<>& DeviceQualityManager::OnDeviceQualitySettedLow() {
    static engine::Event<> event;
    return event;
}

engine::Event<>& DeviceQualityManager::OnDeviceQualitySettedHigh() {
    static engine::Event<> event;
    return event;
}

engine::Event<>& DeviceQualityManager::SetQualityToLow() {
    static engine::Event<> event;
    return event;
}

const engine::DeviceInfo& DeviceQualityManager::Device() const {
    return GetScene().GetServices().Device();
}

void DeviceQualityManager::OnCreate() {
    CoroutineHelper::Delayed(
        *this, [this] { AdjustQualityBasedOnMemory(); }, 0.4f);
    if (FPSProfiler && RemoteValues(*this).is_fps_profiler_on()) FPSProfiler->SetActive(true);
    // A forced request goes straight to SetQualityLow, so the renderer's qualityLevel keeps its
    // value on this path.
    m_forceLow = SetQualityToLow().Add([this] { SetQualityLow(); });
    // Runs after the memory check at 0.4 seconds, so the report includes that verdict; a
    // frame-rate verdict reached later is not in it.
    CoroutineHelper::Delayed(
        *this,
        [] {
            const int level = LevelManager::Instance ? LevelManager::Instance->GetCurrentLevelID() : 0;
            if (AnalyticsManager::instance)
                AnalyticsManager::instance->SendQualityDetection(level, IsLowQuality ? "low" : "high");
        },
        1.0f);
}

void DeviceQualityManager::OnEnable() {
    // Subscribes on each enable until a sample has started; OnDisable drops the subscription
    // again.
    if (!m_sampled && GameManager::Instance)
        m_levelCreated = GameManager::Instance->OnLevelCreated.Add([this] { StartSampleData(); });
}

void DeviceQualityManager::OnDisable() {
    m_levelCreated = {};
}

void DeviceQualityManager::OnDestroy() {
    m_forceLow = {};
    // The static outlives this component, so without the reset the next one would start out marked
    // as low.
    IsLowQuality = false;
}

void DeviceQualityManager::StartSampleData() {
    // Dropping the subscription and setting m_sampled belong together: the first stops later
    // levels from starting another sample, the second stops OnEnable from subscribing again.
    m_levelCreated = {};
    m_sampled = true;
    StartSequence(SampleData());
}

engine::Sequence DeviceQualityManager::SampleData() {
    // Keeps the frames right after level creation out of the mean.
    co_await engine::WaitSeconds(0.5f);
    std::array<float, kSampledFrames> frameTimes{};
    for (float& frameTime : frameTimes) {
        frameTime = GetScene().GetClock().RealDeltaTime();
        // One reading per frame; without this wait all 40 entries would hold the same frame's
        // time.
        co_await engine::NextFrame();
    }
    const std::optional<float> average = SampledAverageFps(frameTimes);
    // Empty only when all 40 times were 0 or below; then neither the stored rate nor the settings
    // change.
    if (!average) {
        engine::Log::Warning("No frame time to sample; the quality stays as it is");
        co_return;
    }
    SaveToPrefs(*average);
    AdjustQualityBasedOnFPS(*average);
}

void DeviceQualityManager::AdjustQualityBasedOnMemory() {
    if (!IsWeakDevice(Device())) return;
    SetEngineQualityLow();
    SetQualityLow();
}

void DeviceQualityManager::AdjustQualityBasedOnFPS(float sampledAverageFps) {
    engine::Log::Info("Sampled Average FPS {}", sampledAverageFps);
    if (!IsSlowFrameRate(sampledAverageFps, Device().platform)) return;
    SetEngineQualityLow();
    SetQualityLow();
}

void DeviceQualityManager::SetEngineQualityLow() {
    if (Quality) Quality->qualityLevel = LOW_QUALITY;
}

void DeviceQualityManager::SetQualityLow() {
    // Set before the event is raised, so that listeners already read the new value. Several checks
    // can get here in one run: the settings end up the same, but the event is raised each time.
    IsLowQuality = true;
    if (Quality) Quality->vSyncCount = 0;
    OnDeviceQualitySettedLow().Raise();
    if (buildings) buildings->SetActive(false);
    if (MainCamera) MainCamera->farClipPlane = kLowFarClipPlane;
}

void DeviceQualityManager::SaveToPrefs(float averageFps) {
    GetScene().GetServices().Prefs().SetFloat(FPS_KEY, averageFps);
}

float DeviceQualityManager::ReadFpsPref() const {
    // -1 means that no rate was stored; a measured mean cannot be negative, since only positive
    // frame times count.
    return GetScene().GetServices().Prefs().GetFloat(FPS_KEY, -1.0f);
}

int DeviceQualityManager::FPSCounter() const {
    const float frameTime = GetScene().GetClock().RealDeltaTime();
    // Cuts to a whole number just as SampledAverageFps does; a frame time of 0 gives 0 instead of
    // a division by zero.
    return frameTime > 0.0f ? static_cast<int>(1.0f / frameTime) : 0;
}

}  // namespace game
