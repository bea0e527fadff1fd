/*
 * Reads character sets from JSON and turns them into the shop's item list and the pictures that
 * list names. Loading yields records with two looks each; MakeCharacterSetData and
 * AddCharacterSprites then each walk those records. The two are tied together only by sprite names
 * built from a set's index, so both need the same records in the same order. Bad data is handled
 * by weight: a missing list fails the read, a bad set is dropped, and a bad look field falls back
 * to its default.
 */
#include "content/characters/CharacterSets.h"

#include "content/characters/CharacterPortraits.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/graphics/BitmapLibrary.h"

#include <map>

namespace content {
namespace {

using Hair = CharacterLook::Hair;
using Hat = CharacterLook::Hat;

// Keys are the spellings used in the data file and are matched exactly, including case. A new Hair
// value needs an entry here before a file can ask for it.
const std::map<std::string, Hair> kHair = {{"none", Hair::none},
                                           {"short", Hair::shortCut},
                                           {"long", Hair::longHair},
                                           {"bun", Hair::bun},
                                           {"ponytail", Hair::ponytail}};
const std::map<std::string, Hat> kHats = {{"none", Hat::none},   {"beanie", Hat::beanie},
                                          {"cap", Hat::cap},     {"topHat", Hat::topHat},
                                          {"crown", Hat::crown}, {"tiara", Hat::tiara}};

// Accepts exactly '#' and six hex digits in either case. `out` is written only on success, which
// is how a caller's default survives bad text.
bool ParseColour(const std::string& text, glm::vec4& out) {
    if (text.size() != 7 || text[0] != '#') return false;
    unsigned value = 0;
    for (std::size_t i = 1; i < 7; ++i) {
        const char c = text[i];
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0) return false;
        value = value * 16 + static_cast<unsigned>(digit);
    }
    // Red is the top byte: "#ff8000" gives 255, 128 and 0, so about (1, 0.502, 0). Alpha is always
    // 1, as the format has no digits for it.
    out = {static_cast<float>((value >> 16) & 0xFF) / 255.0f,
           static_cast<float>((value >> 8) & 0xFF) / 255.0f, static_cast<float>(value & 0xFF) / 255.0f, 1.0f};
    return true;
}

template <typename T>
void ReadName(const nlohmann::json& j, const char* field, const std::map<std::string, T>& names, T& out,
              const std::string& where) {
    // An absent field is normal and passes without a warning. The test also has to precede
    // j[field], which must not be used on a const object for a key it lacks.
    if (!j.contains(field)) return;
    // The type is checked before get, which would throw on a value that is not a string. A wrong
    // type and an unknown name both end up as names.end().
    const auto it = j[field].is_string() ? names.find(j[field].get<std::string>()) : names.end();
    if (it == names.end()) {
        engine::Log::Warning("{}: '{}' is not a known {}; the default stays", where, j[field].dump(), field);
        return;
    }
    out = it->second;
}

// Starts from the default look and overwrites it field by field, so one bad field does not affect
// the others and a look always comes back. The build is held to 0.7..1.4: 3 becomes 1.4, and a
// value that is not a number leaves 1.
CharacterLook ReadLook(const nlohmann::json& j, const std::string& where) {
    CharacterLook look;
    if (!j.is_object()) {
        engine::Log::Warning("{}: no look; the default look is used", where);
        return look;
    }
    // Pairs each field name with the member it fills, so a further colour needs only another row.
    const std::pair<const char*, glm::vec4*> colours[] = {{"skin", &look.skin},
                                                          {"outfit", &look.outfit},
                                                          {"accent", &look.accent},
                                                          {"hairColor", &look.hairColor},
                                                          {"hatColor", &look.hatColor}};
    for (const auto& [field, target] : colours) {
        if (!j.contains(field)) continue;
        if (!j[field].is_string() || !ParseColour(j[field].get<std::string>(), *target)) {
            engine::Log::Warning("{}: '{}' is not a #rrggbb colour; the default stays", where, field);
        }
    }
    ReadName(j, "hair", kHair, look.hair, where);
    ReadName(j, "hat", kHats, look.hat, where);
    // The present value is passed as the fallback; an empty result goes to the warning and leaves
    // the member alone.
    for (const auto& [field, target] : {std::pair{"mask", &look.mask}, std::pair{"dress", &look.dress}}) {
        if (const auto flag = engine::OptionalField(j, field, *target))
            *target = *flag;
        else
            engine::Log::Warning("{}: '{}' is neither true nor false; the default stays", where, field);
    }
    // Clamped before narrowing: a float cannot hold every JSON number.
    if (j.contains("build") && j["build"].is_number())
        look.build = static_cast<float>(std::clamp(j["build"].get<double>(), 0.7, 1.4));
    return look;
}

}  // namespace

// Set 0 with "thief_pp" gives "set0_thief_pp". Both the item list and the library use this, so a
// change of format stays in step.
std::string CharacterSetSprite(std::size_t set, const char* what) {
    return "set" + std::to_string(set) + "_" + what;
}

// Fails only when there is no 'sets' array. An empty array, or one whose entries are all skipped,
// succeeds with an empty list.
engine::Result<std::vector<CharacterSetRecord>> ReadCharacterSets(const nlohmann::json& json,
                                                                  const std::string& sourceName) {
    if (!json.is_object() || !json.contains("sets") || !json["sets"].is_array())
        return engine::Fail(fmt::format("{}: no 'sets' list", sourceName));
    std::vector<CharacterSetRecord> sets;
    for (std::size_t i = 0; i < json["sets"].size(); ++i) {
        const nlohmann::json& j = json["sets"][i];
        // Counts entries in the file, skipped ones included, so a log line points at the right
        // entry.
        const std::string where = sourceName + " set " + std::to_string(i);
        if (!j.is_object() || !j.contains("description") || !j["description"].is_string()) {
            engine::Log::Error("{}: no 'description'; the set is skipped", where);
            continue;
        }
        // Absent means not free. A value of the wrong type drops the whole set, unlike a bad look
        // field, instead of guessing whether it must be paid for.
        const auto isFree = engine::OptionalField(j, "isFree", false);
        if (!isFree) {
            engine::Log::Error("{}: 'isFree' is neither true nor false; the set is skipped", where);
            continue;
        }
        // A null value stands in for a missing look; it is not an object, so ReadLook warns and
        // returns the defaults.
        const nlohmann::json none;
        sets.push_back({j["description"].get<std::string>(), *isFree,
                        ReadLook(j.contains("thief") ? j["thief"] : none, where + " thief"),
                        ReadLook(j.contains("beauty") ? j["beauty"] : none, where + " beauty")});
    }
    return sets;
}

engine::Result<std::vector<CharacterSetRecord>> LoadCharacterSets(const std::filesystem::path& file) {
    const auto json = engine::ReadJsonFile(file);
    // The read error is passed on with a prefix saying which data was being loaded.
    if (!json) return engine::Fail("Character sets " + json.Error());
    return ReadCharacterSets(*json, file.string());
}

std::shared_ptr<game::ShopCharacterItemData> MakeCharacterSetData(
    const std::vector<CharacterSetRecord>& sets) {
    auto data = std::make_shared<game::ShopCharacterItemData>();
    data->type = game::ShopItemType::character;
    for (std::size_t i = 0; i < sets.size(); ++i) {
        auto item = std::make_shared<game::ShopCharacterItemDataDetail>();
        // The id is the index in the given list, the same number that goes into the sprite names.
        item->itemId = static_cast<int>(i);
        item->isFree = sets[i].isFree;
        item->description = sets[i].description;
        item->thiefPrefab = MakeCharacterVisual(sets[i].description + " thief", sets[i].thief);
        item->beautyPrefab = MakeCharacterVisual(sets[i].description + " beauty", sets[i].beauty);
        item->thiefPP = CharacterSetSprite(i, "thief_pp");
        // Has to equal what AddCharacterSprites makes from "thief_pp" plus "_dark"; the same holds
        // for the other dark names.
        item->thiefPPDark = CharacterSetSprite(i, "thief_pp_dark");
        item->beautyPP = CharacterSetSprite(i, "beauty_pp");
        item->beautyPPDark = CharacterSetSprite(i, "beauty_pp_dark");
        item->bigPP = CharacterSetSprite(i, "big");
        item->bigPPDark = CharacterSetSprite(i, "big_dark");
        item->upgradeButtonThief = CharacterSetSprite(i, "upgrade_thief");
        item->upgradeButtonBeauty = CharacterSetSprite(i, "upgrade_beauty");
        data->items.push_back(std::move(item));
    }
    return data;
}

// Registers eight names per set: two portraits and the couple picture, each plain and dark, and
// two upgrade pictures. These are the eight that MakeCharacterSetData refers to, so a picture
// added to one must be added to the other.
void AddCharacterSprites(const std::vector<CharacterSetRecord>& sets, engine::BitmapLibrary& bitmaps) {
    const auto portrait = [&bitmaps](const std::string& name, const CharacterLook& look, int size,
                                     bool dark) { AddPortrait(bitmaps, name, look, size, dark); };
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const CharacterSetRecord& set = sets[i];
        for (const bool dark : {false, true}) {
            const char* suffix = dark ? "_dark" : "";
            portrait(CharacterSetSprite(i, "thief_pp") + suffix, set.thief, kPortraitSize, dark);
            portrait(CharacterSetSprite(i, "beauty_pp") + suffix, set.beauty, kPortraitSize, dark);
            // Painted when first drawn, as the portraits are.
            bitmaps.AddPainted(CharacterSetSprite(i, "big") + suffix,
                               {kCouplePictureWidth, kCouplePictureHeight},
                               [thief = set.thief, beauty = set.beauty, dark] {
                                   // Uses the looks copied into the lambda, as the records may be
                                   // gone when the picture is first drawn.
                                   return CouplePicture(thief, beauty, dark);
                               });
        }
        // The upgrade pictures have no dark form, so they stay outside the loop over both tones.
        portrait(CharacterSetSprite(i, "upgrade_thief"), set.thief, kUpgradePortraitSize, false);
        portrait(CharacterSetSprite(i, "upgrade_beauty"), set.beauty, kUpgradePortraitSize, false);
    }
}

}  // namespace content
