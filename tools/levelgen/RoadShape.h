#pragma once

#include "engine/path/PathPointsData.h"
#include "tools/levelgen/LevelDescription.h"

#include <span>

namespace levelgen {

// The stored points of a smooth road made of the pieces in order, starting at the origin
// heading +z on flat ground: one bezier segment per straight, one per quarter turn or less
// of a bend (circular arcs, so the road's curvature is even along a bend). Controls sit on
// the tangent at both ends of every segment, so the road has no kinks.
engine::PathPointsData BuildRoadPoints(std::span<const RoadPiece> pieces);

}  // namespace levelgen
