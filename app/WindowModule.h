#pragma once

#include "app/Screen.h"
#include "engine/services/Haptics.h"

#include <cstddef>
#include <memory>

namespace app {

struct RunOptions;

// Room for the build stamp, a digest of what the executable and its module are built from.
inline constexpr std::size_t kBuildStampSize = 32;

// The window, the renderer and SDL's input and rumble live in a module the executable loads only
// when a run shows pictures, so a headless process never maps SDL, GL, fontconfig or the sound and
// display libraries they pull in. The module is the file beside the executable, built with it.
struct WindowModule {
    // First and of a fixed size, so a module of any other build is read this far and refused
    // before anything else of it is used. Text, padded with zeros.
    char buildStamp[kBuildStampSize];
    // Null, with the reason logged, when no window or GL context can be made.
    std::unique_ptr<Screen> (*openScreen)(const RunOptions& options);
    // SDL rumble on the first haptic device; null when the machine has none.
    std::unique_ptr<engine::HapticDevice> (*openRumble)();
};

// The name of the module's WindowModule.
inline constexpr const char* kWindowModuleSymbol = "couple_runner_window_module";

// Loads the module on first use; null, with the reason logged, when it is missing, broken or built
// apart from this executable.
// It stays loaded until the process ends: what it opened runs its code to the last frame.
const WindowModule* LoadWindowModule();

}  // namespace app
