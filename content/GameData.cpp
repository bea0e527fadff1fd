#include "content/GameData.h"

#include "game/economy/CivilItemJson.h"

namespace content {

GameData GameData::Load(const std::filesystem::path& dataDir) {
    GameData data;
    data.settings = GameSettingsFile::Load(dataDir / "settings.json");
    data.characterSets = LoadCharacterSets(dataDir / "characters.json");
    data.civilians = game::LoadCivilItems(dataDir / "civilians.json");
    return data;
}

}  // namespace content
