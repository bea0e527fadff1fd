#pragma once

#include <glm/vec3.hpp>

#include <optional>
#include <vector>

namespace game {

// The placement grid of the level editor: a plane whose world scale is the grid's size, cut into square
// cells of `cellSize`.
struct EditorGrid {
    // The plane's texture tiling: cells along x and along z; nothing when the cell size is 0 or below.
    static glm::vec3 Tiling(glm::vec3 planeScale, float cellSize);
    // Cell centres at y = 0, from the corner of greatest x and z, column by column; none for a cell size of
    // 0 or below.
    static std::vector<glm::vec3> CellCentres(glm::vec3 planePosition, glm::vec3 planeScale, float cellSize);
    // The centre nearest to `point` (the first in list order among equals); none when there are no cells.
    static std::optional<glm::vec3> Nearest(const std::vector<glm::vec3>& centres, glm::vec3 point);
};

}  // namespace game
