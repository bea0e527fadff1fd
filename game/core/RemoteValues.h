#pragma once

#include "engine/services/RemoteKeyDeclaration.h"
#include "game/core/RemoteKeyList.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace engine {
class Component;
class RemoteConfig;
class Scene;
}  // namespace engine

namespace game {

// The game's remote switches and tunings. Every read asks the remote
// configuration again, so a value changed while the game runs takes effect at
// the next read. A view over one run's configuration; cheap to make.
class RemoteValues {
  public:
    explicit RemoteValues(const engine::RemoteConfig& config) : m_config(&config) {}
    explicit RemoteValues(const engine::Scene& scene);
    explicit RemoteValues(const engine::Component& component);

    // One accessor per key of the list, and one that takes the caller's default instead of
    // the built-in one (a value the scene sets).
#define GAME_REMOTE_EACH(type, name) \
    type name() const;               \
    type name(const type& fallback) const;
    GAME_REMOTE_EACH_KEY
#undef GAME_REMOTE_EACH

    // The multipliers under the reward panel's arrow; the default's when the value does not parse.
    std::vector<int> GetDynamicRewardedProbability() const;
    // The shop's character names in display order.
    std::vector<std::string> GetShopCharactersOrderIndexes() const;

    // Every key of the game with its type and built-in default.
    static const std::vector<engine::RemoteKeyDeclaration>& Keys();
    // Makes `config` refuse, with one line each, values of these keys that do not fit.
    static void Declare(engine::RemoteConfig& config);
    // Every key with the value now in force.
    nlohmann::json InForce() const;
    // The value now in force for the key at `index` of Keys().
    nlohmann::json InForce(std::size_t index) const;

  private:
    // The value held for `key` if it fits its declaration, else `fallback`.
    nlohmann::json Read(std::size_t key, const nlohmann::json& fallback) const;

    const engine::RemoteConfig* m_config;
};

}  // namespace game
