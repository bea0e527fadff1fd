#pragma once

#include "engine/ui/UiPlacement.h"

#include <vector>

namespace engine {

class Canvas;
class Graphic;

// One graphic to draw: the renderer casts it to Image or Text for the rest.
struct UiDrawItem {
    const Graphic* graphic = nullptr;
    // Matrix, local rectangle and clip (the clip in pixels, screen-space canvases only).
    UiPlacement placement;
};

// Appends the canvas's visible graphics in draw order (later items on top).
void CollectDrawItems(const Canvas& canvas, std::vector<UiDrawItem>& items);

}  // namespace engine
