#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Visits the active rect transforms of a UI tree with their placements, parents
// before children and siblings in order: the order they draw in, so later ones
// lie on top. The visitor returns false to stop the walk; so does the walk.
template <typename Visit>
bool WalkDrawOrder(const RectTransform& rect, const UiPlacement& placement, Visit& visit) {
    if (!visit(rect, placement)) return false;
    const Transform& transform = rect.GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        const SceneObject& child = transform.GetChild(i).Object();
        if (!child.ActiveInHierarchy()) continue;
        const RectTransform* childRect = RectTransform::Of(child);
        if (childRect && !WalkDrawOrder(*childRect, childRect->PlaceIn(placement), visit)) return false;
    }
    return true;
}

}  // namespace engine
