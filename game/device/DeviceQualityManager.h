#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/services/DeviceInfo.h"
#include "engine/time/Sequence.h"

#include <optional>
#include <span>

namespace engine {
class Camera;
class RenderSettings;
class SceneObject;
}  // namespace engine

namespace game {

// The two quality checks of a phone, as pure decisions: the device's figures shortly after start, and the
// frame rate measured after the first level. Elsewhere nothing is lowered.
bool IsWeakDevice(const engine::DeviceInfo& device);
bool IsSlowFrameRate(float sampledAverageFps, engine::RuntimePlatform platform);
// The mean of the whole frames a second of each sampled frame time; a time of 0 or below says nothing about
// the rate and is left out. Empty when no sample counts.
std::optional<float> SampledAverageFps(std::span<const float> unscaledFrameTimes);

// Lowers the graphics on weak phones: the renderer's lowest quality level, no vertical sync, no background
// buildings and a near far plane. Reports the decision and can show a frame-rate overlay.
class DeviceQualityManager : public engine::Component {
  public:
    static constexpr const char* FPS_KEY = "AVG_FPS";
    static constexpr int HIGH_QUALITY = 2;
    static constexpr int MEDIUM_QUALITY = 1;
    static constexpr int LOW_QUALITY = 0;
    static constexpr int kSampledFrames = 40;
    static constexpr float kLowFarClipPlane = 100.0f;

    engine::SceneObject* FPSProfiler = nullptr;
    engine::SceneObject* buildings = nullptr;
    engine::Camera* MainCamera = nullptr;
    // Where the engine's quality level and vertical sync live.
    engine::RenderSettings* Quality = nullptr;

    static engine::Event<>& OnDeviceQualitySettedLow();
    static engine::Event<>& OnDeviceQualitySettedHigh();  // for the opposite case; never raised
    // Raised by other code to force low quality.
    static engine::Event<>& SetQualityToLow();
    static bool IsLowQuality;

    void AdjustQualityBasedOnMemory();
    void AdjustQualityBasedOnFPS(float sampledAverageFps);
    void SetQualityLow();
    void SaveToPrefs(float averageFps);
    float ReadFpsPref() const;
    int FPSCounter() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void StartSampleData();
    engine::Sequence SampleData();
    void SetEngineQualityLow();
    const engine::DeviceInfo& Device() const;

    engine::Subscription m_forceLow;
    engine::Subscription m_levelCreated;
    bool m_sampled = false;  // the measurement runs once a run
};

}  // namespace game
