/*
 * Lays children out as a grid by pinning each rect transform to its parent's top centre at a
 * computed offset.
 */
#include "engine/ui/RowLayout.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void RowLayout::Arrange(Transform& parent) const {
    const int perRow = std::max(columns, 1);
    const float width = static_cast<float>(perRow) * cellSize.x + static_cast<float>(perRow - 1) * spacing.x;
    int index = 0;
    for (int i = 0; i < parent.ChildCount(); ++i) {
        auto* rect = parent.GetChild(i).Object().GetComponent<RectTransform>();
        // Skipped children use no index, so they leave no gap.
        if (!rect) continue;
        const int row = index / perRow, column = index % perRow;
        // With 3 columns of 100 and spacing 10, the width is 320 and the columns lie at x -110, 0
        // and 110.
        const glm::vec2 position{
            -width * 0.5f + cellSize.x * 0.5f + static_cast<float>(column) * (cellSize.x + spacing.x),
            -cellSize.y * 0.5f - static_cast<float>(row) * (cellSize.y + spacing.y)};
        rect->Pin({0.5f, 1.0f}, cellSize, position);
        ++index;
    }
}

}  // namespace engine
