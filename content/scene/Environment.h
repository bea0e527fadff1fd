#pragma once

namespace engine {
class Scene;
}

namespace content {

// The sun, the sky gradient, ambient light and distance fog.
void BuildEnvironment(engine::Scene& scene);

}  // namespace content
