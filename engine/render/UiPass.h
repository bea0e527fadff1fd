#pragma once

#include "engine/ui/UiDrawList.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace engine {

class Scene;
class UiPainter;

// Draws the scene's retained UI with the painter: images (plain, sprite, filled) and texts
// of every enabled canvas, in the event system's order.
class UiPass {
  public:
    explicit UiPass(UiPainter& painter) : m_painter(&painter) {}

    // World-space canvases, depth-tested against the scene. When `faceCamera`, each canvas
    // turns about its origin to the camera's rotation, so labels read straight on.
    void DrawWorld(Scene& scene, const glm::mat4& viewProjection, const glm::quat& cameraRotation,
                   bool faceCamera);
    // Screen-space canvases, bottom to top, clipped by their masks.
    void DrawScreen(Scene& scene, glm::ivec2 size);

  private:
    // The new glyphs of the texts about to be drawn, all at once.
    void BakeGlyphs();
    void DrawItem(const UiDrawItem& item, const glm::mat4& adjust);

    UiPainter* m_painter;
    std::vector<UiDrawItem> m_items;
    std::vector<std::size_t> m_canvasEnds;  // where each world canvas's items end
};

}  // namespace engine
