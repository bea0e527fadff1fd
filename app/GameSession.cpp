/*
 * Builds the run's world in a fixed order: the scene gets its size, the services are attached, and
 * then the game builder runs.
 */
#include "app/GameSession.h"

namespace app {

GameSession::GameSession(const RunOptions& options, std::unique_ptr<engine::Services> services,
                         host::GameBuilder build)
    : m_services(std::move(services)), m_scene(options.seed) {
    m_scene.SetScreenSize(options.screen);
    m_services->Attach(m_scene);
    host::GameSetup setup{options.game, m_scene, *m_services};
    m_host = build(setup);
}

}  // namespace app
