#pragma once

#include "engine/core/Template.h"

#include <memory>

namespace content {

// A jump area across the road: a ramp (child 0), an arrow that bounces when the
// couple takes off (child 1), its trigger tagged "JumpArea", and the landing
// marker that the level record places in the world.
std::shared_ptr<const engine::ObjectTemplate> MakeJumpAreaTemplate();

}  // namespace content
