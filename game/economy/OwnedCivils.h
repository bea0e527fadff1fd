#pragma once

#include "engine/core/Result.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Preferences;
}

namespace game {

// The civilians unlocked through the civilian shop, in unlock order, stored
// under "OwnedIds" as {"ownedCivils":[3,1]} (compact, no spaces).
struct OwnedCivils {
    static constexpr const char* kKey = "OwnedIds";
    std::vector<int> ownedCivils;

    // Fails when the text is not such a record; ids that are not integers are left out.
    static engine::Result<OwnedCivils> Parse(std::string_view text);
    // An empty or missing text lists nothing, and so does an unreadable one, with a warning.
    static OwnedCivils Read(const engine::Preferences& prefs);
    static void Write(engine::Preferences& prefs, const OwnedCivils& record);
    std::string ToJson() const;
    // Appends `id` to the stored record unless it is there already.
    static void Append(engine::Preferences& prefs, int id);
};

}  // namespace game
