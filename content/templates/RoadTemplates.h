#pragma once

#include "engine/core/Template.h"

#include <memory>

namespace content {

// The road mesh's layer: it carries the characters and takes raycasts, and no trigger ever pairs
// with it.
constexpr int kRoadLayer = 8;

// The road of a level: the path and, as its first child, the road mesh with its collider.
std::shared_ptr<const engine::ObjectTemplate> MakeRoadPathTemplate();

}  // namespace content
