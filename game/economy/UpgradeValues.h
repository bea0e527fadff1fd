#pragma once

#include "engine/core/Result.h"

#include <string_view>
#include <vector>

namespace game {

class RemoteValues;

// One upgrade level: its price, and the stacks of 10 the character carries from
// the start of a level at that level.
struct UpgradeValues {
    int money = 0;
    int stackToGive = 0;

    bool operator==(const UpgradeValues&) const = default;
};

// "500-1,1500-2,...": rows of price-stacks, blanks anywhere ignored. Any bad row
// fails the whole table, so a table is never half read.
engine::Result<std::vector<UpgradeValues>> ParseUpgradeValues(std::string_view text);
// The remote table; its built-in default (with one log line) when the remote one
// is empty or does not parse.
std::vector<UpgradeValues> ReadUpgradeValues(const RemoteValues& remote);

// The row of a level: index clamp(level - 1, 0, rows - 1). The table must not be empty.
const UpgradeValues& RowOfLevel(const std::vector<UpgradeValues>& table, int level);
// The starting money of a level: level 1 carries nothing; never past the 32-bit range.
int StartingMoney(const std::vector<UpgradeValues>& table, int level);

}  // namespace game
