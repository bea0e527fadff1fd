#pragma once

#include <glm/glm.hpp>

namespace engine {

class Transform;

// Where cards go in a grid: rows of `columns` cells, filled left to right from the
// top, the block centred across its parent.
struct RowLayout {
    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f, 0.0f};
    int columns = 1;

    // Pins every child with a rect transform to its cell, in child order.
    void Arrange(Transform& parent) const;
};

}  // namespace engine
