/*
 * Parses the level order and maps any level index into it.
 */
#include "game/core/LevelOrder.h"

#include "game/core/Extensions.h"

namespace game {

std::optional<std::vector<int>> LevelOrder::Parse(std::string_view levelIndexes) {
    return SplitRemoteStringToInt(levelIndexes, ',');
}

int LevelOrder::IndexFor(int rawIndex, int orderLength, int repeatLastLevel) {
    if (rawIndex < orderLength) return rawIndex;
    int index = rawIndex;
    // With 25 entries and a step of 10, raw index 47 goes to 37, 27, 17.
    for (int i = 0; i < 10000 && index >= orderLength; ++i) index -= repeatLastLevel;
    return index;
}

}  // namespace game
