#include "content/StationAutoplayer.h"

#include "content/MinigameState.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "game/minigames/MinigameTapHold.h"

namespace content {
namespace {

// A tap every this many frames: the hook's step (0.1 s) is over before the next one.
constexpr int kTapEvery = 9;
// Losing at the scan: the finger swipes this far a frame for long enough to turn the beam
// to its stop, well off the guard.
constexpr float kSwipeStep = 10.0f;
constexpr int kSwipeFrames = 40;

}  // namespace

bool StationAutoplayer::StationPlaying() {
    const game::Minigame* station = LastEnteredStation();
    return station && station->State() == game::MinigameState::Playing;
}

bool StationAutoplayer::BeforeFrame(engine::Scene& scene, engine::QueuedInputSource& finger) {
    const game::Minigame* station = LastEnteredStation();
    if (!StationPlaying()) {
        m_station = nullptr;
        if (!m_down) return false;
        Release(finger);
        return true;
    }
    if (station != m_station) {
        m_station = station;
        m_frame = 0;
        m_touched = false;
        m_position = {scene.ScreenSize().x * 0.5f, scene.ScreenSize().y * 0.4f};
    }
    switch (station->Kind()) {
        case game::MinigameType::taptap:
            TapTap(finger);
            break;
        case game::MinigameType::taphold:
            TapHold(*station, finger);
            break;
        case game::MinigameType::scan:
            Scan(finger);
            break;
    }
    ++m_frame;
    return true;
}

void StationAutoplayer::Press(engine::QueuedInputSource& finger) {
    finger.Press(m_position);
    m_down = true;
    m_touched = true;
}

void StationAutoplayer::Release(engine::QueuedInputSource& finger) {
    finger.Release();
    m_down = false;
}

void StationAutoplayer::TapTap(engine::QueuedInputSource& finger) {
    if (m_down) {
        Release(finger);
    } else if (m_frame % kTapEvery == 0 && !(m_lose && m_touched)) {
        Press(finger);
    }
}

void StationAutoplayer::TapHold(const game::Minigame& station, engine::QueuedInputSource& finger) {
    if (!m_down) {
        if (!m_touched) Press(finger);
        return;
    }
    // Losing lets go at once, far short of the window; winning lets go in its middle.
    const auto& safe = static_cast<const game::MinigameTapHold&>(station);
    const float aim = 0.5f * (safe.sliderValMin + safe.sliderValMax);
    if (m_lose || station.Progress() >= aim) Release(finger);
}

void StationAutoplayer::Scan(engine::QueuedInputSource& finger) {
    if (!m_touched) {
        Press(finger);
        return;
    }
    // Winning holds still with the beam on the guard; losing swipes it off him and stays there.
    if (m_lose && m_down && m_frame < kSwipeFrames) {
        m_position.x += kSwipeStep;
        finger.Move(m_position);
    }
}

}  // namespace content
