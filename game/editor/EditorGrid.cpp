/*
 * Computes the editor grid's cells from the plane's position and scale, and finds the cell centre
 * closest to a point.
 */
#include "game/editor/EditorGrid.h"

#include <glm/geometric.hpp>

namespace game {

glm::vec3 EditorGrid::Tiling(glm::vec3 planeScale, float cellSize) {
    if (cellSize <= 0.0f) return glm::vec3(0.0f);
    // The plane's z goes into the tiling's y: a scale of (4, 1, 6) with cells of 2 gives (2, 3,
    // 0).
    return {planeScale.x / cellSize, planeScale.z / cellSize, 0.0f};
}

std::vector<glm::vec3> EditorGrid::CellCentres(glm::vec3 planePosition, glm::vec3 planeScale,
                                               float cellSize) {
    std::vector<glm::vec3> centres;
    const glm::vec3 tiling = Tiling(planeScale, cellSize);
    // The casts cut off fractions, so a part cell at the low edge gets no centre.
    const int columns = static_cast<int>(tiling.x);
    const int rows = static_cast<int>(tiling.y);
    if (columns <= 0) return centres;
    for (int r = 0; r < columns; ++r) {
        for (int i = 0; i < rows; ++i) {
            // For that plane at the origin, x runs 1, -1 and z runs 2, 0, -2, six centres in all.
            centres.emplace_back(
                planePosition.x + planeScale.x / 2 - cellSize / 2 - cellSize * static_cast<float>(r), 0.0f,
                planePosition.z + planeScale.z / 2 - cellSize / 2 - cellSize * static_cast<float>(i));
        }
    }
    return centres;
}

std::optional<glm::vec3> EditorGrid::Nearest(const std::vector<glm::vec3>& centres, glm::vec3 point) {
    std::optional<glm::vec3> nearest;
    float best = 0.0f;
    for (const glm::vec3& centre : centres) {
        const float distance = glm::distance(centre, point);
        // The first centre is taken unconditionally, so the initial 0 in best is never compared.
        if (!nearest || distance < best) {
            nearest = centre;
            best = distance;
        }
    }
    return nearest;
}

}  // namespace game
