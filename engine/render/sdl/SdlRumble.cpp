/*
 * Plays haptic kinds as rumble pulses on an SDL haptic device. OpenSdlRumble starts the haptic
 * subsystem if needed, opens and prepares the device, then hands it to an SdlRumble, which closes
 * it when destroyed; if one of these steps fails, the result is null.
 */
#include "engine/render/sdl/SdlRumble.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace engine {
namespace {

class SdlRumble final : public HapticDevice {
  public:
    explicit SdlRumble(SDL_Haptic* haptic) : m_haptic(haptic) {}
    ~SdlRumble() override { SDL_HapticClose(m_haptic); }
    // A copy would close the same device twice.
    SdlRumble(const SdlRumble&) = delete;
    SdlRumble& operator=(const SdlRumble&) = delete;

    void Pulse(HapticKind kind) override {
        // These starting values are the Light pulse. Strength runs from 0 to 1 and the length is
        // in milliseconds, so Heavy plays at 0.9 for 45 ms.
        float strength = 0.3f;
        Uint32 ms = 20;
        switch (kind) {
            case HapticKind::Light:
                break;
            case HapticKind::Medium:
                strength = 0.55f, ms = 30;
                break;
            case HapticKind::Heavy:
                strength = 0.9f, ms = 45;
                break;
            case HapticKind::Success:
                strength = 0.6f, ms = 60;
                break;
            case HapticKind::Warning:
                strength = 0.7f, ms = 80;
                break;
            case HapticKind::Failure:
                strength = 1.0f, ms = 120;
                break;
        }
        SDL_HapticRumblePlay(m_haptic, strength, ms);
    }

  private:
    SDL_Haptic* m_haptic;
};

}  // namespace

std::unique_ptr<HapticDevice> OpenSdlRumble() {
    if (SDL_WasInit(SDL_INIT_HAPTIC) == 0 && SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    if (SDL_NumHaptics() <= 0) return nullptr;
    SDL_Haptic* haptic = SDL_HapticOpen(0);
    if (!haptic) return nullptr;
    if (SDL_HapticRumbleInit(haptic) != 0) {
        // No SdlRumble owns the device yet, so it has to be closed here.
        SDL_HapticClose(haptic);
        return nullptr;
    }
    Log::Info("Haptics: rumble on '{}'", SDL_HapticName(0) ? SDL_HapticName(0) : "device 0");
    return std::make_unique<SdlRumble>(haptic);
}

}  // namespace engine
