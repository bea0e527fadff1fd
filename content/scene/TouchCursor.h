#pragma once

namespace engine {
class Scene;
}

namespace game {
class EditorBuildHelper;
}

namespace content {

// The overlay canvas, above every other, with the cursor images (a hand, an arrow, a dot) and the
// component that moves them; the hand is in use.
game::EditorBuildHelper& BuildTouchCursor(engine::Scene& scene);

}  // namespace content
