#pragma once

#include "app/RunOptions.h"
#include "host/GameHost.h"

#include "engine/core/Scene.h"
#include "engine/services/Services.h"

#include <memory>

namespace app {

// One run's world: the outside services, the scene they serve and the game built into it. The members
// are declared so that the services outlive the scene (its components flush preferences as they go) and
// the scene outlives the game's hooks.
class GameSession {
  public:
    GameSession(const RunOptions& options, std::unique_ptr<engine::Services> services,
                host::GameBuilder build);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    engine::Scene& GetScene() { return m_scene; }
    engine::Services& GetServices() { return *m_services; }
    host::GameHost& GetHost() { return *m_host; }

  private:
    std::unique_ptr<engine::Services> m_services;
    engine::Scene m_scene;
    std::unique_ptr<host::GameHost> m_host;
};

}  // namespace app
