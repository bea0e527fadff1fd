#pragma once

namespace engine {
class RenderSettings;
class Scene;
}  // namespace engine

namespace content {

// The sun, the sky gradient, ambient light and distance fog.
engine::RenderSettings& BuildEnvironment(engine::Scene& scene);

}  // namespace content
