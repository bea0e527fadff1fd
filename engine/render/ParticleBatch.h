#pragma once

#include "engine/render/RenderQueue.h"

#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace engine {

class Scene;

// The particles of every playing effect in view, as camera-facing quads (the unit quad
// primitive turned to the camera and scaled to the particle's size), far ones first.
void CollectParticles(const Scene& scene, const RenderView& view, const glm::quat& cameraRotation,
                      std::vector<InstanceData>& out);

}  // namespace engine
