/*
 * Flattens a canvas into a draw list: rects without a drawn graphic add nothing, but the walk
 * still goes on to their children.
 */
#include "engine/ui/UiDrawList.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiWalk.h"

namespace engine {

void CollectDrawItems(const Canvas& canvas, std::vector<UiDrawItem>& items) {
    const RectTransform& root = canvas.Rect();
    auto collect = [&](const RectTransform& rect, const UiPlacement& placement) {
        if (const Graphic* graphic = rect.DrawnGraphic()) items.push_back({graphic, placement});
        return true;
    };
    WalkDrawOrder(root, root.Placement(), collect);
}

}  // namespace engine
