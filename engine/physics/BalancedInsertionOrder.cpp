#include "engine/physics/BalancedInsertionOrder.h"

#include <glm/common.hpp>

#include <algorithm>
#include <utility>

namespace engine {

std::vector<std::size_t> BalancedInsertionOrder(std::span<const glm::vec3> points) {
    std::vector<std::size_t> indices(points.size());
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = i;
    std::vector<std::size_t> order;
    order.reserve(points.size());
    // Ranges of `indices` still to split, oldest first: each level of the tree before the next.
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    if (!points.empty()) ranges.emplace_back(0, points.size());
    for (std::size_t next = 0; next < ranges.size(); ++next) {
        const auto [begin, end] = ranges[next];
        glm::vec3 low = points[indices[begin]];
        glm::vec3 high = low;
        for (std::size_t i = begin + 1; i < end; ++i) {
            low = glm::min(low, points[indices[i]]);
            high = glm::max(high, points[indices[i]]);
        }
        const glm::vec3 spread = high - low;
        // A member, not an index: glm picks a vector's coordinate by index with a switch.
        float glm::vec3::*const axis = spread.x >= spread.y && spread.x >= spread.z ? &glm::vec3::x
                                       : spread.y >= spread.z                       ? &glm::vec3::y
                                                                                    : &glm::vec3::z;
        const std::size_t middle = begin + (end - begin) / 2;
        // Equal coordinates keep their given order, so the result does not depend on the library.
        std::nth_element(indices.begin() + begin, indices.begin() + middle, indices.begin() + end,
                         [&](std::size_t a, std::size_t b) {
                             const float ka = points[a].*axis;
                             const float kb = points[b].*axis;
                             return ka != kb ? ka < kb : a < b;
                         });
        order.push_back(indices[middle]);
        if (begin < middle) ranges.emplace_back(begin, middle);
        if (middle + 1 < end) ranges.emplace_back(middle + 1, end);
    }
    return order;
}

}  // namespace engine
