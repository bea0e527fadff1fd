#pragma once

namespace host {
class StateDump;
}

namespace engine {
class Preferences;
}

namespace content {

// The dump's economy keys: `upgrades` (both upgrade levels and the prices their buttons ask),
// `shop` (the active set, the owned sets, each paid set's points) and `civilians` (owned, opened,
// and the badge's count of offered ones not owned).
void AddEconomyStateKeys(host::StateDump& dump, const engine::Preferences& prefs);

}  // namespace content
