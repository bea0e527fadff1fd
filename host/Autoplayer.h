#pragma once

namespace engine {
class Scene;
class QueuedInputSource;
}  // namespace engine

namespace host {

// The built-in player of --autoplay.
class Autoplayer {
  public:
    virtual ~Autoplayer() = default;
    // Before every frame: looks at the scene and pushes what a player's finger would do.
    virtual void BeforeFrame(engine::Scene& scene, engine::QueuedInputSource& finger) = 0;
};

}  // namespace host
