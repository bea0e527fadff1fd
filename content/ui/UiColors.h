#pragma once

#include <glm/glm.hpp>

namespace content {

// The screens' palette, shared by every panel so they read as one game.
struct UiColors {
    static constexpr glm::vec4 kWhite{1.0f};
    static constexpr glm::vec4 kInk{0.16f, 0.13f, 0.25f, 1.0f};
    static constexpr glm::vec4 kGold{1.0f, 0.78f, 0.2f, 1.0f};
    static constexpr glm::vec4 kCoinGold{1.0f, 0.8f, 0.18f, 1.0f};
    static constexpr glm::vec4 kPink{0.97f, 0.36f, 0.6f, 1.0f};
    static constexpr glm::vec4 kTeal{0.18f, 0.72f, 0.76f, 1.0f};
    static constexpr glm::vec4 kGreen{0.2f, 0.74f, 0.36f, 1.0f};
    static constexpr glm::vec4 kNight{0.22f, 0.24f, 0.4f, 1.0f};
    static constexpr glm::vec4 kShade{0.0f, 0.0f, 0.0f, 0.35f};
    static constexpr glm::vec4 kGrey{0.35f, 0.35f, 0.4f, 0.7f};
};

}  // namespace content
