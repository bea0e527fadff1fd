#pragma once

#include <glm/vec2.hpp>

#include <optional>
#include <vector>

namespace engine {

// Places rectangles on a page in rows ("shelves"); rectangles are never removed.
class ShelfPacker {
  public:
    ShelfPacker(glm::ivec2 pageSize, int padding);

    // The lower-left corner of a free w x h area (padding kept on every side), or none when full.
    std::optional<glm::ivec2> Insert(glm::ivec2 size);
    glm::ivec2 PageSize() const { return m_pageSize; }

  private:
    struct Shelf {
        int y;
        int height;
        int usedWidth;
    };
    glm::ivec2 m_pageSize;
    int m_padding;
    int m_nextShelfY = 0;
    std::vector<Shelf> m_shelves;
};

}  // namespace engine
