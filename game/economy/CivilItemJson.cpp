/*
 * Turns a JSON list of civilians into shop data. LoadCivilItems reads the file and passes it to
 * ReadCivilItems, which has ReadCivil check each record and build an item from it. Items that pass
 * and bring a new id are kept in file order. Trouble with one record is logged and costs only that
 * record, while an unreadable file or a missing list is returned as a failure.
 */
#include "game/economy/CivilItemJson.h"

#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"

#include <cstdint>
#include <set>

namespace game {
namespace {

// A field of the wrong type gets the default name just as a missing one does, with no log entry:
// id 7 with suffix "pp" gives "civil_7_pp".
std::string SpriteName(const nlohmann::json& record, const char* field, int id, const char* suffix) {
    if (record.contains(field) && record[field].is_string()) return record[field].get<std::string>();
    return "civil_" + std::to_string(id) + "_" + suffix;
}

// Empty when the record is unusable; the reason is logged.
std::shared_ptr<const ShopCivilItemDataDetail> ReadCivil(const nlohmann::json& r, const std::string& where) {
    // Logs the reason and returns a null that becomes the empty result, so each check below can
    // leave in one statement.
    const auto fail = [&where](const char* why) {
        engine::Log::Error("{}: {}; the civilian is skipped", where, why);
        return nullptr;
    };
    if (!r.is_object()) return fail("not an object");
    // The order matters: indexing a const object by a missing key is undefined, so `contains`
    // comes first. The value is compared as long long because get<int> would silently narrow a
    // number such as 3000000000.
    if (!r.contains("itemId") || !r["itemId"].is_number_integer() ||
        r["itemId"].get<long long>() < INT32_MIN || r["itemId"].get<long long>() > INT32_MAX)
        return fail("'itemId' is not an integer");
    if (!r.contains("civilName") || !r["civilName"].is_string()) return fail("'civilName' is not a string");
    if (!r.contains("money") || !r["money"].is_number_integer() || r["money"].get<long long>() < 0 ||
        r["money"].get<long long>() > INT32_MAX) {
        return fail("'money' is not a whole number from 0 up");
    }
    const auto gender = engine::OptionalField<std::string>(r, "gender", "male");
    // An unreadable value equals neither word, so this one test also refuses a 'gender' that is
    // not a string; a missing one counts as male.
    if (gender != "male" && gender != "female") return fail("'gender' is neither 'male' nor 'female'");
    const auto isFree = engine::OptionalField(r, "isFree", false);
    // Asks whether the field could be read, not what it says: an explicit false passes.
    if (!isFree) return fail("'isFree' is neither true nor false");
    auto title = engine::OptionalField<std::string>(r, "civilTitle", "");
    if (!title) return fail("'civilTitle' is not a string");

    auto item = std::make_shared<ShopCivilItemDataDetail>();
    item->itemId = r["itemId"].get<int>();
    item->gender = gender == "female" ? Gender::female : Gender::male;
    item->isFree = *isFree;
    item->civilName = r["civilName"].get<std::string>();
    item->civilTitle = std::move(*title);
    item->money = r["money"].get<int>();
    item->ppSprite = SpriteName(r, "ppSprite", item->itemId, "pp");
    item->bigThumbnailSprite = SpriteName(r, "bigThumbnailSprite", item->itemId, "big");
    item->siloutteThumbSprite = SpriteName(r, "siloutteThumbSprite", item->itemId, "silhouette");
    return item;
}

}  // namespace

engine::Result<ShopCivilItemData> ReadCivilItems(const nlohmann::json& json, const std::string& sourceName) {
    // An empty list is accepted and gives data without items.
    if (!json.is_object() || !json.contains("civilians") || !json["civilians"].is_array())
        return engine::Fail(fmt::format("{}: no 'civilians' list", sourceName));
    ShopCivilItemData data;
    data.type = ShopItemType::civil;
    std::set<int> ids;
    const auto& records = json["civilians"];
    for (std::size_t i = 0; i < records.size(); ++i) {
        // The index counts from 0 and includes skipped records, so the log names the record's real
        // place in the list.
        auto item = ReadCivil(records[i], sourceName + " civilian " + std::to_string(i));
        if (!item) continue;
        // The first record with an id keeps it; insert reports false for any later one.
        if (!ids.insert(item->itemId).second) {
            engine::Log::Error("{} civilian {}: id {} is taken; the civilian is skipped", sourceName, i,
                               item->itemId);
            continue;
        }
        data.items.push_back(std::move(item));
    }
    // Only a warning: the list is still returned without that civilian.
    if (!ids.contains(0))
        engine::Log::Warning("{}: no civilian has id 0, which the shop opens on", sourceName);
    return data;
}

engine::Result<ShopCivilItemData> LoadCivilItems(const std::filesystem::path& file) {
    const auto json = engine::ReadJsonFile(file);
    if (!json) return engine::Fail("Civilian list " + json.Error());
    return ReadCivilItems(*json, file.string());
}

}  // namespace game
