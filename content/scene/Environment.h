#pragma once

namespace engine {
class RenderSettings;
class Scene;
class SceneObject;
}  // namespace engine

namespace content {

// The sun, the sky gradient, ambient light, distance fog and the sea; returns the background buildings.
engine::SceneObject& BuildEnvironment(engine::Scene& scene);

}  // namespace content
