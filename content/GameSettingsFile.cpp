/*
 * Reads the settings file into a struct that already holds the built-in values, replacing a field
 * when the JSON has a usable value for it. An unreadable file or a root that is not an object ends
 * the load with an error; below that level, bad values are passed over silently. Small helpers do
 * the type checks, so the loader itself reads as a list of keys.
 */
#include "content/GameSettingsFile.h"

#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace content {
namespace {

// Anything but an array gives an empty list. Entries that are not strings are skipped and later
// ones move up, so ["a", 5, "b"] becomes a, b.
std::vector<std::string> Strings(const nlohmann::json& j) {
    std::vector<std::string> out;
    if (!j.is_array()) return out;
    for (const auto& item : j) {
        if (item.is_string()) out.push_back(item.get<std::string>());
    }
    return out;
}

// The presence test must come first, because reading a missing key from a const json object is
// undefined.
std::string StringOr(const nlohmann::json& j, const char* key, const std::string& fallback) {
    return j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : fallback;
}

// Whole numbers pass too, so 2 in the file is read as 2.0.
float FloatOr(const nlohmann::json& j, const char* key, float fallback) {
    return j.contains(key) && j[key].is_number() ? j[key].get<float>() : fallback;
}

}  // namespace

engine::Result<GameSettingsFile> GameSettingsFile::Load(const std::filesystem::path& file) {
    const auto read = engine::ReadJsonFile(file);
    if (!read) return engine::Fail("Settings " + read.Error());
    const nlohmann::json& j = *read;
    if (!j.is_object()) return engine::Fail(fmt::format("Settings '{}' is not a JSON object", file.string()));
    GameSettingsFile settings;
    const auto tokens = Strings(j.contains("attributionMilestoneTokens") ? j["attributionMilestoneTokens"]
                                                                         : nlohmann::json());
    // The slots are fixed in number: surplus tokens are ignored, and slots without a token keep
    // their default.
    for (std::size_t i = 0; i < tokens.size() && i < settings.attributionTokens.milestones.size(); ++i) {
        settings.attributionTokens.milestones[i] = tokens[i];
    }
    settings.adPlatform = StringOr(j, "adPlatform", settings.adPlatform);
    settings.storePage = StringOr(j, "storePage", settings.storePage);
    if (j.contains("adUnits") && j["adUnits"].is_object()) {
        const auto& units = j["adUnits"];
        // A missing list is passed on as null, which Strings turns into an empty one.
        const auto list = [&](const char* key) {
            return Strings(units.contains(key) ? units[key] : nlohmann::json());
        };
        settings.rewardedUnits = list("rewarded");
        settings.interstitialUnits = list("interstitial");
        settings.bannerUnits = list("banner");
    }
    // The current value is passed as its own fallback, so the defaults stay defined in
    // GameSettings alone.
    settings.gameSettings.LevelEndWaitBeforeConfetti =
        FloatOr(j, "levelEndWaitBeforeConfetti", settings.gameSettings.LevelEndWaitBeforeConfetti);
    settings.gameSettings.LevelEndWaitAfterConfetti =
        FloatOr(j, "levelEndWaitAfterConfetti", settings.gameSettings.LevelEndWaitAfterConfetti);
    settings.feedbackWords = Strings(j.contains("feedbackWords") ? j["feedbackWords"] : nlohmann::json());
    return settings;
}

}  // namespace content
