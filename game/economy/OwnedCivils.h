#pragma once

#include <string>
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

    // An empty, missing or unreadable text lists nothing.
    static OwnedCivils Read(const engine::Preferences& prefs);
    static void Write(engine::Preferences& prefs, const OwnedCivils& record);
    std::string ToJson() const;
    // Appends `id` to the stored record.
    static void Append(engine::Preferences& prefs, int id);
};

}  // namespace game
