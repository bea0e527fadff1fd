/*
 * Turns the remote upgrade text into a table of levels and answers lookups in it.
 * ReadUpgradeValues parses the remote text and falls back to the declared default; RowOfLevel and
 * StartingMoney then work on the resulting table.
 */
#include "game/economy/UpgradeValues.h"

#include "engine/core/Log.h"
#include "game/core/Extensions.h"
#include "game/core/RemoteValues.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace game {
namespace {

constexpr const char* kKey = "upgrade_values";

// Relies on RemoteValues::Keys() declaring kKey with a string as its fallback.
std::string DefaultTable() {
    const auto& keys = RemoteValues::Keys();
    const auto key = std::find_if(keys.begin(), keys.end(),
                                  [](const engine::RemoteKeyDeclaration& k) { return k.key == kKey; });
    return key->fallback.get<std::string>();
}

}  // namespace

engine::Result<std::vector<UpgradeValues>> ParseUpgradeValues(std::string_view text) {
    const std::string compact = Extensions::RemoveWhitespace(text);
    if (compact.empty()) return engine::Fail("the table is empty");
    std::vector<UpgradeValues> table;
    for (const std::string& row : SplitRemoteStringToString(compact, ',')) {
        // "500-1" gives 500 and 1; a row with one number or three is refused.
        const auto pieces = SplitRemoteStringToInt(row, '-');
        if (!pieces || pieces->size() != 2) return engine::Fail("row '" + row + "' is not price-stacks");
        table.push_back({(*pieces)[0], (*pieces)[1]});
    }
    return table;
}

std::vector<UpgradeValues> ReadUpgradeValues(const RemoteValues& remote) {
    const std::string text = remote.upgrade_values();
    if (auto table = ParseUpgradeValues(text)) return *table;
    engine::Log::Warning("Remote '{}' is empty or unreadable ('{}'); the built-in upgrade table is used",
                         kKey, text);
    // The result is used unchecked, so the declared default must itself parse.
    return *ParseUpgradeValues(DefaultTable());
}

const UpgradeValues& RowOfLevel(const std::vector<UpgradeValues>& table, int level) {
    // An empty table would make last -1, below the lower bound, which std::clamp does not allow.
    const int last = static_cast<int>(table.size()) - 1;
    return table[static_cast<std::size_t>(std::clamp(level - 1, 0, last))];
}

int StartingMoney(const std::vector<UpgradeValues>& table, int level) {
    if (level <= 1 || table.empty()) return 0;
    // Widened before multiplying, so the product cannot overflow. With "500-1,1500-2", level 2
    // gives 2 * 10 = 20, and so does level 7.
    const std::int64_t money = static_cast<std::int64_t>(RowOfLevel(table, level).stackToGive) * 10;
    return static_cast<int>(std::min<std::int64_t>(money, std::numeric_limits<int>::max()));
}

}  // namespace game
