#pragma once

#include <cstdint>

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace game {

enum class MinigameType : std::int32_t { taptap = 0, taphold = 1, scan = 2 };

// A countdown widget: shown while a countdown runs, its fill and colour show the time left.
struct MinigameTimerUI {
    engine::SceneObject* timer = nullptr;
    engine::Image* fillImage = nullptr;
};

// The hint animations of one input overlay, for each text mode.
struct MinigameInputUIData {
    engine::SceneObject* normalTapAnim = nullptr;
    engine::SceneObject* newTapAnim = nullptr;
};

struct MinigameInputUI {
    MinigameType mType = MinigameType::taptap;
    MinigameInputUIData obj;
};

}  // namespace game
