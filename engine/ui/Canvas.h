#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiPlacement.h"

#include <glm/vec2.hpp>

namespace engine {

class EventSystem;

// The root of a UI tree. A screen-space canvas covers the screen: its layout is
// made for the reference resolution and scaled to the real screen, matching width
// and height by `matchWidthOrHeight` (0 width, 1 height, between them a blend on a
// log scale). A world-space canvas is a panel in the world that its object's
// transform places, `unitsPerPixel` world units per canvas pixel; its rect
// transform's sizeDelta is its size. A canvas under another rect transform is laid
// out as a plain child of it.
class Canvas : public UiBehaviour {
  public:
    enum class RenderMode { ScreenSpace, WorldSpace };

    RenderMode renderMode = RenderMode::ScreenSpace;
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.5f;
    // Screen-space canvases draw and take input in rising order; ties go by hierarchy order.
    int sortOrder = 0;
    float unitsPerPixel = 0.01f;

    bool IsScreenSpace() const { return renderMode == RenderMode::ScreenSpace; }
    // Screen pixels per canvas pixel (1 on a world-space canvas).
    float ScaleFactor() const;
    bool IsRootCanvas() const;
    // The root rectangle: the scaled screen, or the world panel.
    UiPlacement RootPlacement() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    Handle<EventSystem> m_system;
};

}  // namespace engine
