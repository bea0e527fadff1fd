/*
 * Loads the four data assets at start, independently of one another, so one bad file does not stop
 * the rest. Each loader returns a result that holds either the data or an error, and one shared
 * helper turns that into a usable value.
 */
#include "content/GameData.h"

#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "game/economy/CivilItemJson.h"

namespace content {

namespace {

// A data file that cannot be used leaves the built-in value, and the log says which.
template <typename T>
T OrBuiltIn(engine::Result<T> read, T builtIn, const char* consequence) {
    // The parameter is an lvalue here, so the explicit move avoids copying a whole data set.
    if (read) return std::move(*read);
    engine::Log::Error("{}; {}", read.Error(), consequence);
    return builtIn;
}

engine::Result<game::LeaderboardNamesData> LoadLeaderboardNames(const std::filesystem::path& file) {
    auto json = engine::ReadJsonFile(file);
    if (!json) return engine::Fail(json.Error());
    return game::LeaderboardNamesData::Read(*json, file.string());
}

}  // namespace

GameData GameData::Load(const std::filesystem::path& dataDir) {
    GameData data;
    data.settings = OrBuiltIn(GameSettingsFile::Load(dataDir / "settings.json"), GameSettingsFile{},
                              "built-in settings apply");
    // The bare braces take their type from the loader's result, which makes the fallback an empty
    // list.
    data.characterSets =
        OrBuiltIn(LoadCharacterSets(dataDir / "characters.json"), {}, "there are no character sets");
    data.civilians =
        OrBuiltIn(game::LoadCivilItems(dataDir / "civilians.json"),
                  game::ShopCivilItemData{game::ShopItemType::civil, {}}, "there are no civilians");
    // Set on both paths, so the pointer is not null after Load, even when the file could not be
    // read.
    data.leaderboardNames = std::make_shared<const game::LeaderboardNamesData>(
        OrBuiltIn(LoadLeaderboardNames(dataDir / "leaderboard_names.json"), game::LeaderboardNamesData{},
                  "the leaderboard has no rival names"));
    return data;
}

}  // namespace content
