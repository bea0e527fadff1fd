#include "app/GameSession.h"

#include "engine/render/Camera.h"

namespace app {

GameSession::GameSession(const RunOptions& options, std::unique_ptr<engine::Services> services,
                         GameBuilder build)
    : m_services(std::move(services)), m_scene(options.seed) {
    m_scene.SetScreenSize(options.screen);
    m_services->Attach(m_scene);
    GameSetup setup{options, m_scene, *m_services};
    m_host = build(setup);
}

std::unique_ptr<GameHost> BuildEmptyScene(GameSetup& setup) {
    engine::SceneObject& camera = setup.scene.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>();
    return std::make_unique<GameHost>();
}

}  // namespace app
