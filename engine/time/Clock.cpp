#include "engine/time/Clock.h"

#include <algorithm>

namespace engine {

int Clock::BeginFrame(float realDelta) {
    m_realDelta = std::clamp(realDelta, 0.0f, kMaxFrameDelta);
    m_realTime += m_realDelta;
    m_delta = m_realDelta * m_timeScale;
    m_time += m_delta;
    ++m_frame;
    m_accumulator += m_delta;
    // Sums of 0.02 are not exact; a hair of tolerance keeps 50 frames of 0.02 s at 50 steps.
    const int due = static_cast<int>((m_accumulator + 1e-5) / kFixedStep);
    m_accumulator = std::max(0.0, m_accumulator - due * static_cast<double>(kFixedStep));
    return due;
}

void Clock::BeginFixedStep() {
    m_inFixedStep = true;
    ++m_fixedSteps;
}

void Clock::EndFixedStep() {
    m_inFixedStep = false;
}

}  // namespace engine
