/*
 * Builds a scene from the run's seed and screen size, with one object tagged MainCamera that
 * carries a Camera component, and hands it out as a GameHost.
 */
#include "app/EmptySceneHost.h"

#include "engine/render/Camera.h"

namespace app {

EmptySceneHost::EmptySceneHost(const RunOptions& options) : m_scene(options.seed) {
    m_scene.SetScreenSize(options.screen);
    engine::SceneObject& camera = m_scene.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>();
}

std::unique_ptr<GameHost> CreateEmptySceneHost(const RunOptions& options) {
    return std::make_unique<EmptySceneHost>(options);
}

}  // namespace app
