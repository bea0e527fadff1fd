/*
 * Answers raycasts through static calls that share one live manager and its camera. The overloads
 * fill in defaults and funnel into the one that queries the physics world of the manager's scene.
 * Without a manager they return false and leave the hit untouched.
 */
#include "game/core/RaycastManager.h"

#include "engine/core/Scene.h"

namespace game {

engine::Camera* RaycastManager::mMainCamera = nullptr;
RaycastManager* RaycastManager::s_instance = nullptr;

void RaycastManager::OnCreate() {
    s_instance = this;
    mMainCamera = engine::Camera::Main(GetScene());
}

void RaycastManager::OnDestroy() {
    // A manager that has already been replaced must not clear the statics of its successor.
    if (s_instance != this) return;
    s_instance = nullptr;
    mMainCamera = nullptr;
}

bool RaycastManager::Raycast(engine::RaycastHit& hitInfo) {
    return Raycast(hitInfo, -1);
}

bool RaycastManager::Raycast(engine::RaycastHit& hitInfo, int layerMask) {
    // The camera is needed only here; rays given by the caller work without one.
    if (!s_instance || !mMainCamera) return false;
    const glm::vec2 pointer = s_instance->GetScene().GetInput().Pointer().position;
    return Raycast(mMainCamera->ScreenPointToRay(pointer), hitInfo, layerMask, 100);
}

bool RaycastManager::Raycast(const engine::Ray& ray, engine::RaycastHit& hitInfo, int layerMask,
                             int rayDistance) {
    return Raycast(ray.origin, ray.direction, hitInfo, layerMask, rayDistance);
}

bool RaycastManager::Raycast(const glm::vec3& position, const glm::vec3& direction,
                             engine::RaycastHit& hitInfo, int layerMask, int rayDistance) {
    if (!s_instance) return false;
    engine::PhysicsWorld& world = engine::PhysicsWorld::Of(s_instance->GetScene());
    // Folds every negative mask, -5 for instance, into -1.
    return world.Raycast(position, direction, static_cast<float>(rayDistance), layerMask < 0 ? -1 : layerMask,
                         hitInfo);
}

bool RaycastManager::Raycast(const glm::vec3& position, const glm::vec3& direction,
                             engine::RaycastHit& hitInfo, int rayDistance) {
    return Raycast(position, direction, hitInfo, -1, rayDistance);
}

}  // namespace game
