#include "content/GameData.h"

#include "engine/core/Log.h"
#include "game/economy/CivilItemJson.h"

namespace content {

namespace {

// A data file that cannot be used leaves the built-in value, and the log says which.
template <typename T>
T OrBuiltIn(engine::Result<T> read, T builtIn, const char* consequence) {
    if (read) return std::move(*read);
    engine::Log::Error("{}; {}", read.Error(), consequence);
    return builtIn;
}

}  // namespace

GameData GameData::Load(const std::filesystem::path& dataDir) {
    GameData data;
    data.settings = OrBuiltIn(GameSettingsFile::Load(dataDir / "settings.json"), GameSettingsFile{},
                              "built-in settings apply");
    data.characterSets =
        OrBuiltIn(LoadCharacterSets(dataDir / "characters.json"), {}, "there are no character sets");
    data.civilians =
        OrBuiltIn(game::LoadCivilItems(dataDir / "civilians.json"),
                  game::ShopCivilItemData{game::ShopItemType::civil, {}}, "there are no civilians");
    return data;
}

}  // namespace content
