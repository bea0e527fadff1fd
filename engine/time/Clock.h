#pragma once

#include <cstdint>

namespace engine {

// Game time (scaled by the time scale; 0 stops it), real time and the fixed step.
class Clock {
  public:
    static constexpr float kFixedStep = 0.02f;
    // A longer frame is treated as this long, so a hitch slows the game instead of tunnelling.
    static constexpr float kMaxFrameDelta = 0.1f;

    float Time() const { return static_cast<float>(m_inFixedStep ? PreciseFixedTime() : m_time); }
    float DeltaTime() const { return m_inFixedStep ? kFixedStep : m_delta; }
    float RealTime() const { return static_cast<float>(m_realTime); }
    float RealDeltaTime() const { return m_realDelta; }
    float FixedTime() const { return static_cast<float>(PreciseFixedTime()); }
    float TimeScale() const { return m_timeScale; }
    void SetTimeScale(float scale) { m_timeScale = scale > 0.0f ? scale : 0.0f; }
    std::uint64_t FrameCount() const { return m_frame; }
    std::uint64_t FixedStepCount() const { return m_fixedSteps; }
    bool InFixedStep() const { return m_inFixedStep; }
    // Real time that one fixed step stands for at the current time scale.
    float FixedRealStep() const { return m_timeScale > 0.0f ? kFixedStep / m_timeScale : 0.0f; }

    // Advances the frame by `realDelta` seconds; returns how many fixed steps are due.
    int BeginFrame(float realDelta);
    void BeginFixedStep();
    void EndFixedStep();

  private:
    double PreciseFixedTime() const { return static_cast<double>(m_fixedSteps) * kFixedStep; }

    // Sums in double: a float sum of frame times falls behind by percents within a day of play.
    double m_time = 0.0;
    float m_delta = 0.0f;
    double m_realTime = 0.0;
    float m_realDelta = 0.0f;
    double m_accumulator = 0.0;
    float m_timeScale = 1.0f;
    std::uint64_t m_frame = 0;
    std::uint64_t m_fixedSteps = 0;
    bool m_inFixedStep = false;
};

}  // namespace engine
