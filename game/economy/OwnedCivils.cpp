/*
 * Converts the list of unlocked civilians to and from its stored text and adds new ids to it.
 * Append reads the whole record, changes it and writes it back.
 */
#include "game/economy/OwnedCivils.h"

#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace game {

engine::Result<OwnedCivils> OwnedCivils::Parse(std::string_view text) {
    const auto parsed = engine::ParseJson(text);
    // Text that does not parse becomes a null value, so broken JSON and JSON of the wrong shape
    // fail through the same check.
    const nlohmann::json j = parsed ? *parsed : nlohmann::json();
    if (!j.is_object() || !j.contains("ownedCivils") || !j["ownedCivils"].is_array())
        return engine::Fail("not an {\"ownedCivils\":[...]} record");
    OwnedCivils record;
    for (const auto& id : j["ownedCivils"]) {
        // From [3,"x",2.5,1] only 3 and 1 are kept, in that order.
        if (id.is_number_integer()) record.ownedCivils.push_back(id.get<int>());
    }
    return record;
}

OwnedCivils OwnedCivils::Read(const engine::Preferences& prefs) {
    const std::string text = prefs.GetString(kKey);
    if (text.empty()) return {};
    auto record = Parse(text);
    if (record) return std::move(*record);
    engine::Log::Warning("Stored '{}' is unreadable ({}); no civilian counts as unlocked", kKey,
                         record.Error());
    return {};
}

// A comma goes before each id but the first: 3 and 1 give {"ownedCivils":[3,1]}, and no ids give
// an empty array.
std::string OwnedCivils::ToJson() const {
    std::string text = "{\"ownedCivils\":[";
    for (std::size_t i = 0; i < ownedCivils.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(ownedCivils[i]);
    }
    return text + "]}";
}

void OwnedCivils::Write(engine::Preferences& prefs, const OwnedCivils& record) {
    prefs.SetString(kKey, record.ToJson());
}

// Order is kept and duplicates are refused: adding 5 to [3,1] stores [3,1,5], while adding 3 again
// leaves the stored text untouched.
void OwnedCivils::Append(engine::Preferences& prefs, int id) {
    if (prefs.GetString(kKey).empty()) Write(prefs, {});
    OwnedCivils record = Read(prefs);
    // A reward that arrives twice must not make the levels swap in this civilian twice.
    if (std::find(record.ownedCivils.begin(), record.ownedCivils.end(), id) != record.ownedCivils.end())
        return;
    record.ownedCivils.push_back(id);
    Write(prefs, record);
}

}  // namespace game
