/*
 * Gathers the visible particles of all active effects into one list, sorts it by depth and appends
 * the instances to `out`. Sorting across effects, not within each, lets overlapping effects blend
 * in the right order. Whatever `out` already holds is kept.
 */
#include "engine/render/ParticleBatch.h"

#include "engine/anim/ParticleEffect.h"
#include "engine/core/Scene.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine {

void CollectParticles(const Scene& scene, const RenderView& view, const glm::quat& cameraRotation,
                      std::vector<InstanceData>& out) {
    struct Placed {
        float depth;
        InstanceData instance;
    };
    std::vector<Placed> placed;
    const Frustum frustum(view.viewProjection);
    const glm::mat4 facing = glm::mat4_cast(cameraRotation);
    scene.Index<ParticleEffect>().ForEach([&](const ParticleEffect& effect) {
        if (!effect.IsActiveAndEnabled()) return;
        for (const Particle& particle : effect.Particles()) {
            const glm::vec3 position = effect.WorldPosition(particle);
            if (particle.size <= 0.0f || !frustum.Sees(position, particle.size * 0.5f)) continue;
            // The columns start as the camera's rotation and the fourth becomes the position.
            // Scaling last multiplies the first three columns only, so the particle's position is
            // unaffected.
            glm::mat4 model = facing;
            model[3] = glm::vec4(position, 1.0f);
            model = glm::scale(model, glm::vec3(particle.size));
            placed.push_back({(view.view * glm::vec4(position, 1.0f)).z, {model, particle.color}});
        }
    });
    // View-space z grows away from the camera, so descending order puts far particles first.
    std::sort(placed.begin(), placed.end(),
              [](const Placed& a, const Placed& b) { return a.depth > b.depth; });
    for (const Placed& p : placed) out.push_back(p.instance);
}

}  // namespace engine
