#pragma once

#include <glm/vec3.hpp>

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

// An order in which to insert boxes centred at `points` into Bullet's broadphase tree, which
// puts each new leaf beside the one it reaches by stepping down to the nearer child each time:
// the median along the widest spread first, then the medians of both halves, level by level.
// Inserted as they lie along a road, a level's leaves would hang in a chain as long as the road,
// and every later insertion and search would walk all of it.
std::vector<std::size_t> BalancedInsertionOrder(std::span<const glm::vec3> points);

}  // namespace engine
