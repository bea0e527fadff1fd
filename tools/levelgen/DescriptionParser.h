#pragma once

#include "tools/levelgen/LevelDescription.h"

#include <string>
#include <string_view>
#include <vector>

namespace levelgen {

// The beauty's side of the road: the couple mirrors about the centre line, the beauty to
// the right (+x across the road) and the thief to the left, as they line up at the finish.
inline constexpr float kBeautySide = 1.0f;

// Reads a level description (the format is in tools/README.md). Checks what the text alone
// decides: syntax, numbers, gate values; the road-dependent checks are the builder's.
Checked<LevelDescription> ParseLevelDescription(std::string_view text, const std::string& sourceName);

}  // namespace levelgen
