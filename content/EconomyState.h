#pragma once

namespace host {
class StateDump;
}

namespace engine {
class Preferences;
}

namespace content {

// The dump's `upgrades` key: both characters' upgrade levels and the prices their buttons ask.
void AddEconomyStateKeys(host::StateDump& dump, const engine::Preferences& prefs);

}  // namespace content
