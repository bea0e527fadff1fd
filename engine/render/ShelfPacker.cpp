/*
 * Packs rectangles into rows filled from left to right, opening a new row above the last when none
 * suits.
 */
#include "engine/render/ShelfPacker.h"

namespace engine {

ShelfPacker::ShelfPacker(glm::ivec2 pageSize, int padding) : m_pageSize(pageSize), m_padding(padding) {}

std::optional<glm::ivec2> ShelfPacker::Insert(glm::ivec2 size) {
    const int w = size.x + 2 * m_padding;
    const int h = size.y + 2 * m_padding;
    if (size.x <= 0 || size.y <= 0 || w > m_pageSize.x || h > m_pageSize.y) return std::nullopt;
    // The tightest shelf that fits without wasting more than half its height.
    Shelf* best = nullptr;
    for (Shelf& shelf : m_shelves) {
        // With shelves 20 and 50 high, a padded height of 18 goes on the first; the second is
        // refused because 36 is less than 50.
        if (h > shelf.height || h * 2 < shelf.height || shelf.usedWidth + w > m_pageSize.x) continue;
        if (best == nullptr || shelf.height < best->height) best = &shelf;
    }
    if (best == nullptr) {
        if (m_nextShelfY + h > m_pageSize.y) return std::nullopt;
        m_shelves.push_back({m_nextShelfY, h, 0});
        m_nextShelfY += h;
        // Taken after push_back, which may move the shelves.
        best = &m_shelves.back();
    }
    const glm::ivec2 corner(best->usedWidth + m_padding, best->y + m_padding);
    best->usedWidth += w;
    return corner;
}

}  // namespace engine
