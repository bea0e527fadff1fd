#pragma once

#include "engine/services/DeviceInfo.h"
#include "host/GameOptions.h"

#include <glm/vec2.hpp>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace app {

// How this run was asked to go, as the command line gave it; `game` is the part the game reads.
struct RunOptions {
    bool headless = false;   // no window, no GL, a fixed frame time
    bool offscreen = false;  // render without a display
    int fps = 60;            // the fixed frame rate of a headless run
    glm::ivec2 screen{540, 960};
    std::uint64_t seed = 1;
    std::filesystem::path dataDir;       // preferences and event logs; never empty after parsing
    std::filesystem::path remoteConfig;  // empty: built-in defaults
    std::filesystem::path script;
    std::filesystem::path dumpState;
    std::filesystem::path screenshotDir;
    std::filesystem::path recordDir;
    std::filesystem::path recordInput;  // the run's input, written as a script when the run ends
    std::filesystem::path frameStats;   // per-frame times as JSON lines
    std::optional<double> maxSeconds;   // of frame time
    bool autoplay = false;
    engine::RuntimePlatform platform = engine::RuntimePlatform::Desktop;
    host::GameOptions game;

    float FrameTime() const { return 1.0f / static_cast<float>(fps); }
};

// Seconds of frame time as whole frames at a frame rate.
inline std::int64_t SecondsToFrames(double seconds, int fps) {
    return std::llround(seconds * fps);
}

}  // namespace app
