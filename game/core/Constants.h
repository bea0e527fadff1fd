#pragma once

namespace game {

struct Constants {
    // Name of the material property that carries the emission colour.
    static constexpr const char* EmissionColor = "_EmissionColor";
    // The playback speed the jump gives back to the characters' animators when it ends.
    static constexpr float defaultAnimationSpeed = 1.0f;
};

}  // namespace game
