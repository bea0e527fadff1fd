#pragma once

#include "engine/core/Template.h"

#include <memory>

namespace content {

// The road of a level: the path and, as its first child, the road mesh with its collider.
std::shared_ptr<const engine::ObjectTemplate> MakeRoadPathTemplate();

}  // namespace content
