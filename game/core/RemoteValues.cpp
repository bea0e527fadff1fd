/*
 * Builds an index per key, a declaration table and a pair of typed accessors per key from one
 * shared key list. An accessor hands its index to Read, which finds the key's name in the table,
 * looks it up among the configuration's current values and settles on the fallback when nothing
 * usable is there. Nothing is cached here, and the list getters split their text anew on each
 * call.
 */
#include "game/core/RemoteValues.h"

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/Services.h"
#include "game/core/Extensions.h"
#include "game/core/LevelOrder.h"

namespace game {
namespace {

using R = engine::RemoteType;

// Longer than any list the game reads; a text past it is refused like a number out of range.
constexpr double kMaxTextLength = 4096;

// These positions subscript kKeys, so the list must yield keys in the same order here as in the
// table below; a mismatch would read one key under another's name and type.
#define GAME_REMOTE_EACH(type, name) k_##name,
enum KeyIndex : std::size_t { GAME_REMOTE_EACH_KEY };
#undef GAME_REMOTE_EACH

#define GAME_REMOTE_BOOL(name, key, fallback) {key, R::Bool, fallback, 0.0, 1.0},
#define GAME_REMOTE_INT(name, key, fallback, min, max) {key, R::Int, fallback, min, max},
#define GAME_REMOTE_FLOAT(name, key, fallback, min, max) {key, R::Float, fallback, min, max},
#define GAME_REMOTE_STRING(name, key, fallback) {key, R::String, fallback, 0.0, kMaxTextLength},
const std::vector<engine::RemoteKeyDeclaration> kKeys = {
    GAME_REMOTE_KEYS(GAME_REMOTE_BOOL, GAME_REMOTE_INT, GAME_REMOTE_FLOAT, GAME_REMOTE_STRING)};
#undef GAME_REMOTE_BOOL
#undef GAME_REMOTE_INT
#undef GAME_REMOTE_FLOAT
#undef GAME_REMOTE_STRING

}  // namespace

RemoteValues::RemoteValues(const engine::Scene& scene) : m_config(&scene.GetServices().Remote()) {}

RemoteValues::RemoteValues(const engine::Component& component) : RemoteValues(component.GetScene()) {}

const std::vector<engine::RemoteKeyDeclaration>& RemoteValues::Keys() {
    return kKeys;
}

void RemoteValues::Declare(engine::RemoteConfig& config) {
    config.Declare(kKeys);
}

nlohmann::json RemoteValues::Read(std::size_t key, const nlohmann::json& fallback) const {
    // Not range checked: the caller must pass an index below the size of kKeys.
    const engine::RemoteKeyDeclaration& declaration = kKeys[key];
    const auto& values = m_config->Values();
    const auto it = values.find(declaration.key);
    if (it == values.end()) return fallback;
    // A held value that does not fit its declaration counts as absent, so the caller gets the
    // fallback instead of a bad value.
    return engine::ConformRemoteValue(declaration, it->second).value_or(fallback);
}

nlohmann::json RemoteValues::InForce() const {
    nlohmann::json values = nlohmann::json::object();
    for (std::size_t i = 0; i < kKeys.size(); ++i) values[kKeys[i].key] = InForce(i);
    return values;
}

nlohmann::json RemoteValues::InForce(std::size_t index) const {
    return Read(index, kKeys[index].fallback);
}

// The form without arguments passes the table's default to the other form, so both end in the same
// Read.
#define GAME_REMOTE_EACH(type, name)                       \
    type RemoteValues::name() const {                      \
        return name(kKeys[k_##name].fallback.get<type>()); \
    }                                                      \
    type RemoteValues::name(const type& fallback) const {  \
        return Read(k_##name, fallback).get<type>();       \
    }
GAME_REMOTE_EACH_KEY
#undef GAME_REMOTE_EACH

std::vector<int> RemoteValues::GetDynamicRewardedProbability() const {
    // The built-in text must itself split into integers, because the second result is dereferenced
    // without a test.
    if (auto parsed = SplitRemoteStringToInt(DynamicRewardMultipliers(), '-')) return *parsed;
    return *SplitRemoteStringToInt(kKeys[k_DynamicRewardMultipliers].fallback.get<std::string>(), '-');
}

std::vector<std::string> RemoteValues::GetShopCharactersOrderIndexes() const {
    return SplitRemoteStringToString(shop_characters_order_indexes(), '-');
}

}  // namespace game
