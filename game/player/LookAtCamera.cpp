/*
 * Finds the main camera once, on creation, and turns the object by its position every update;
 * without a camera then, Update does nothing.
 */
#include "game/player/LookAtCamera.h"

#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"

namespace game {

void LookAtCamera::OnCreate() {
    if (engine::Camera* camera = engine::Camera::Main(GetScene())) {
        target = &camera->GetTransform();
        m_targetObject = &camera->Object();
    }
}

void LookAtCamera::Update() {
    if (!target || !m_targetObject) return;
    engine::Transform& t = GetTransform();
    if (opposite) {
        // Own position minus the camera's points away from the camera.
        t.SetForward(t.Position() - target->Position());
    } else {
        t.LookAt(target->Position());
    }
}

void LookAtCamera::OpenWithTarget(engine::Transform* /*other*/) {
    GetTransform().SetLocalEulerAngles({0.0f, 70.0f, 0.0f});
}

}  // namespace game
