#include "content/EconomyState.h"

#include "game/economy/UpgradeManager.h"
#include "host/StateDump.h"

namespace content {
namespace {

nlohmann::json Price(int level) {
    const game::UpgradeManager* upgrades = game::UpgradeManager::instance;
    const auto price = upgrades ? upgrades->PriceAt(level) : std::nullopt;
    return price ? nlohmann::json(*price) : nlohmann::json();
}

}  // namespace

void AddEconomyStateKeys(host::StateDump& dump, const engine::Preferences& prefs) {
    dump.Add("upgrades", [&prefs] {
        using game::CharacterType;
        const int thief = game::UpgradeManager::Level(prefs, CharacterType::thief);
        const int beauty = game::UpgradeManager::Level(prefs, CharacterType::beauty);
        return nlohmann::json{{"thief", thief},
                              {"beauty", beauty},
                              {"thiefPrice", Price(thief)},
                              {"beautyPrice", Price(beauty)}};
    });
}

}  // namespace content
