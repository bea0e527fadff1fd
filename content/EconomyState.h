#pragma once

namespace app {
class StateDump;
}

namespace engine {
class Preferences;
}

namespace content {

// The dump's `upgrades` key: both characters' upgrade levels and the prices their buttons ask.
void AddEconomyStateKeys(app::StateDump& dump, const engine::Preferences& prefs);

}  // namespace content
