#pragma once

#include "engine/core/Scene.h"

#include <glm/glm.hpp>

#include <memory>

namespace engine {

class Collider;
struct PhysicsWorldImpl;

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

// The scene's physics on Bullet. Each fixed step it takes the transforms of static colliders
// and kinematic bodies, steps the simulation by exactly that step, writes dynamic bodies back
// into their transforms and then reports the trigger exits and enters of that step (exits
// first, each in the order in which the colliders joined the world).
class PhysicsWorld : public SceneSystem {
  public:
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int kLayerCount = 32;
    // Every layer except "Ignore Raycast"; a layer mask of -1 means this.
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

    // The scene's world, made on first use; colliders and rigid bodies join it by themselves.
    static PhysicsWorld& Of(Scene& scene) { return scene.System<PhysicsWorld>(); }

    // Made by the scene (see Of).
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;

    glm::vec3 Gravity() const;
    void SetGravity(const glm::vec3& gravity);

    // The nearest collider along the ray within maxDistance on the layers of the mask
    // (bit 1 << layer); the scene's transforms as they are now. A ray starting inside a
    // collider does not hit it.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                 RaycastHit& hit, bool hitTriggers = true);

    // Colliders on a layer without triggers still collide and take raycasts, but never form
    // trigger pairs: a large mesh under everything (a road) would otherwise be tested against
    // every trigger that passes over it. Every layer has triggers until told otherwise.
    void SetLayerTriggers(int layer, bool triggers);

    void FixedStep(float step) override;

  private:
    friend class Collider;
    friend class RigidBody;

    std::unique_ptr<PhysicsWorldImpl> m_impl;
};

}  // namespace engine
