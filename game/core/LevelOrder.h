#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace game {

// The order of play: the level identifier for each level index, and the loop
// over the last levels once the order is exhausted.
struct LevelOrder {
    static constexpr const char* kBuiltInOrder =
        "1,27,4,18,29,11,5,20,28,30,27,8,25,29,6,31,15,27,22,28,20,21,29,9,17";

    // Identifiers separated by ",", blanks around each allowed; any bad piece fails.
    static std::optional<std::vector<int>> Parse(std::string_view levelIndexes);

    // The position in an order of `orderLength` for the raw index; past the end
    // it steps back by `repeatLastLevel` (at most 10,000 times).
    static int IndexFor(int rawIndex, int orderLength, int repeatLastLevel);
};

}  // namespace game
