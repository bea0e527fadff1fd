// A remote configuration file's values through the game's declared keys and every accessor, with
// the lists that the game parses out of remote texts.
#include "game/core/RemoteValues.h"
#include "engine/core/JsonFile.h"
#include "engine/services/RemoteConfig.h"
#include "fuzz/FuzzInput.h"
#include "game/core/Extensions.h"
#include "game/core/LevelOrder.h"
#include "game/economy/UpgradeValues.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto json = engine::ParseJson(fuzz::Text(data, size));
    if (!json || !json->is_object()) return 0;
    engine::RemoteConfig config;
    game::RemoteValues::Declare(config);
    for (const auto& [key, value] : json->items()) config.Set(key, value);
    const game::RemoteValues remote(config);
    (void)remote.InForce().dump();
    (void)remote.GetDynamicRewardedProbability();
    (void)remote.GetShopCharactersOrderIndexes();
    (void)game::LevelOrder::Parse(remote.level_IDs());
    (void)game::ParseUpgradeValues(remote.upgrade_values());
    (void)game::Extensions::RemoveWhitespace(remote.levelend_awards());
    return 0;
}
