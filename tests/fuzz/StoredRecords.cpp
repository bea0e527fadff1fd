// The JSON records the game keeps: the owned civilians stored under "OwnedIds", and the shop's
// civilian and character lists. The first byte picks the reader.
#include "content/characters/CharacterSets.h"
#include "engine/core/JsonFile.h"
#include "fuzz/FuzzInput.h"
#include "game/economy/CivilItemJson.h"
#include "game/economy/OwnedCivils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text = fuzz::Text(data + 1, size - 1);
    switch (data[0] % 3) {
        case 0:
            if (auto owned = game::OwnedCivils::Parse(text)) (void)owned->ToJson();
            break;
        case 1:
            if (auto json = engine::ParseJson(text)) (void)game::ReadCivilItems(*json, "fuzz.json");
            break;
        default:
            if (auto json = engine::ParseJson(text)) {
                if (auto sets = content::ReadCharacterSets(*json, "fuzz.json"))
                    (void)content::MakeCharacterSetData(*sets);
            }
            break;
    }
    return 0;
}
