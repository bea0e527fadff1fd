#pragma once

#include "game/core/level/LevelData.h"
#include "tools/levelgen/LevelDescription.h"

#include <optional>
#include <string>
#include <vector>

namespace levelgen {

// Where the couple stands when a level starts: the movement starts it this far into the
// road, raised above the road point, looking a little further along.
inline constexpr float kStartDistance = 8.0f;
inline constexpr float kGroupHeight = 0.5f;
inline constexpr float kStartLookAhead = 10.0f;
// Objects begin a little ahead of the couple, so the first one is not touched at once.
inline constexpr float kFirstObjectDistance = kStartDistance + 4.0f;
// The end of every road runs straight along +z and stays empty: the finish and the ladder
// it raises take it.
inline constexpr float kFinishRoom = 12.0f;
// The characters reach 2.4 to either side of the centre line.
inline constexpr float kMaxLateral = 2.5f;

// The level asset of a description: the couple, platforms along the road, the objects in
// the order of their distance along it, and the finish at the road's end, with the road's
// stored points unless the level has none. Checks everything that depends on the road.
Checked<game::Level> BuildLevel(const LevelDescription& description);

}  // namespace levelgen
