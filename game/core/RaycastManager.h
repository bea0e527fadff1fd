#pragma once

#include "engine/core/Component.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/PhysicsWorld.h"

namespace game {

// Raycasts from the pointer through the main camera, or along any ray.
class RaycastManager : public engine::Component {
  public:
    // The main camera, taken once when the manager is created.
    static engine::Camera* mMainCamera;

    // Through the pointer, default layers, 100 units.
    static bool Raycast(engine::RaycastHit& hitInfo);
    static bool Raycast(engine::RaycastHit& hitInfo, int layerMask);
    static bool Raycast(const engine::Ray& ray, engine::RaycastHit& hitInfo, int layerMask, int rayDistance);
    // A negative mask means the default layers.
    static bool Raycast(const glm::vec3& position, const glm::vec3& direction, engine::RaycastHit& hitInfo,
                        int layerMask, int rayDistance);
    static bool Raycast(const glm::vec3& position, const glm::vec3& direction, engine::RaycastHit& hitInfo,
                        int rayDistance);

    void OnCreate() override;
    void OnDestroy() override;

  private:
    static RaycastManager* s_instance;
};

}  // namespace game
