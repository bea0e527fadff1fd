/*
 * Reads a table of names from JSON and draws random names from it. Read turns each row into an
 * entity, then SetNamesEntity flattens ten of the language columns into wholeNames, the list both
 * random methods use. Changing sheet1 afterwards has no effect on the draws until SetNamesEntity
 * runs again.
 */
#include "game/leaderboard/LeaderboardNamesData.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <utility>

namespace game {
namespace {

bool IsBlank(const std::string& s) {
    // An empty string counts as blank too. The unsigned char matters because isspace is undefined
    // for negative values, which the bytes of accented letters can be.
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

std::vector<std::string> LeaderboardNamesData::GetRandomNames(engine::Random& random, int count) const {
    std::vector<std::pair<int, std::string>> keyed;
    keyed.reserve(wholeNames.size());
    // Gives every name a random key and sorts by it, which shuffles the list; equal keys keep
    // table order. No entry is drawn twice, though a name listed twice in the table can appear
    // twice. A count above the list's size returns all names.
    for (const std::string& name : wholeNames) keyed.emplace_back(random.IntExclusive(0, INT32_MAX), name);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> names;
    for (int i = 0; i < count && i < static_cast<int>(keyed.size()); ++i) names.push_back(keyed[i].second);
    return names;
}

std::string LeaderboardNamesData::GetRandomName(engine::Random& random) const {
    if (wholeNames.empty()) return {};
    return wholeNames[static_cast<std::size_t>(random.IntExclusive(0, static_cast<int>(wholeNames.size())))];
}

void LeaderboardNamesData::SetNamesEntity() {
    // Cleared first, so a repeated call does not double the names.
    wholeNames.clear();
    for (const MstItemEntity& row : sheet1) {
        // Hindu, Asian, Russian and Chinese are read into the rows but take no part in the draws.
        for (const std::string* name :
             {&row.English, &row.Turkish, &row.French, &row.German, &row.Spanish, &row.Polish, &row.Brazil,
              &row.Portuguese, &row.Italian, &row.Argentina}) {
            if (!IsBlank(*name)) wholeNames.push_back(*name);
        }
    }
}

engine::Result<LeaderboardNamesData> LeaderboardNamesData::Read(const nlohmann::json& json,
                                                                const std::string& sourceName) {
    // Only a missing or malformed table fails the read; an empty one succeeds and leaves no names.
    if (!json.is_object() || !json.contains("sheet1") || !json["sheet1"].is_array())
        return engine::Fail(sourceName + ": no 'sheet1' table");
    LeaderboardNamesData data;
    const auto& rows = json["sheet1"];
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const nlohmann::json& r = rows[i];
        if (!r.is_object()) {
            engine::Log::Error("{} row {}: not an object; the row is skipped", sourceName, i);
            continue;
        }
        const auto text = [&r](const char* column) {
            const auto found = r.find(column);
            // A missing column or a value that is not a string becomes empty text, which
            // SetNamesEntity later drops.
            return found != r.end() && found->is_string() ? found->get<std::string>() : std::string();
        };
        MstItemEntity row;
        // Without an integer L the row's index in the file is used. Skipped rows still count, so
        // the row after a bad row 0 gets 1.
        row.L = r.contains("L") && r["L"].is_number_integer() ? r["L"].get<int>() : static_cast<int>(i);
        row.English = text("English");
        row.Turkish = text("Turkish");
        row.French = text("French");
        row.German = text("German");
        row.Spanish = text("Spanish");
        row.Hindu = text("Hindu");
        row.Asian = text("Asian");
        row.Polish = text("Polish");
        row.Brazil = text("Brazil");
        row.Portuguese = text("Portuguese");
        row.Italian = text("Italian");
        row.Russian = text("Russian");
        row.Argentina = text("Argentina");
        row.Chinese = text("Chinese");
        data.sheet1.push_back(std::move(row));
    }
    data.SetNamesEntity();
    return data;
}

}  // namespace game
