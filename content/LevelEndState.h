#pragma once

namespace engine {
class Scene;
}

namespace host {
class StateDump;
}

namespace content {

// The dump's `levelEnd` key: the finish of the level being played and how it went.
void AddLevelEndStateKeys(host::StateDump& dump, const engine::Scene& scene);

}  // namespace content
