/*
 * Borrows the main camera for the editor and hands it back. The first TakeOver saves the view and
 * switches the follower off, Pan shifts the camera while editing, and GiveBack restores the saved
 * values and the follower's earlier state.
 */
#include "game/editor/EditorCamera.h"

#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"
#include "game/flow/CameraManager.h"
#include "game/flow/SmoothFollow.h"

namespace game {
namespace {

SmoothFollow* Follow() {
    return CameraManager::Instance ? CameraManager::Instance->SmoothFollow : nullptr;
}

}  // namespace

void EditorCamera::TakeOver(engine::Scene& scene, const engine::Transform* grid, float nearZ) {
    m_camera = engine::Camera::Main(scene);
    if (!m_camera) return;
    engine::Transform& t = m_camera->GetTransform();
    // Saved only on the first call; a repeated TakeOver would otherwise store the editor's own
    // view as the one to restore.
    if (!m_held) {
        m_held = true;
        m_wasOrthographic = m_camera->projection == engine::Camera::Projection::Orthographic;
        m_position = t.Position();
        m_angles = t.EulerAngles();
        m_lensShift = m_camera->lensShift;
        if (SmoothFollow* follow = Follow()) {
            m_followed = follow->Enabled();
            follow->SetEnabled(false);
        }
    }
    const glm::vec3 over = grid ? grid->Position() : glm::vec3(0.0f);
    // The view reaches kOrthographicSize to either side of the camera: with nearZ 0 the camera
    // stands at z 16 and sees z 0 to 32.
    t.SetPosition({over.x, over.y + kHeight, nearZ + kOrthographicSize});
    t.SetEulerAngles({90.0f, 0.0f, 0.0f});
    m_camera->projection = engine::Camera::Projection::Orthographic;
    m_camera->orthographicSize = kOrthographicSize;
    m_camera->lensShift = glm::vec2(0.0f);  // the grid centred, not framed like the run
}

void EditorCamera::GiveBack() {
    // Without a TakeOver before it there is nothing to restore, so a second call in a row changes
    // nothing.
    if (!m_held || !m_camera) return;
    m_held = false;
    m_camera->projection = m_wasOrthographic ? engine::Camera::Projection::Orthographic
                                             : engine::Camera::Projection::Perspective;
    m_camera->lensShift = m_lensShift;
    m_camera->GetTransform().SetPosition(m_position);
    m_camera->GetTransform().SetEulerAngles(m_angles);
    if (SmoothFollow* follow = Follow()) follow->SetEnabled(m_followed);
}

void EditorCamera::Pan(float distance) {
    if (!m_camera) return;
    engine::Transform& t = m_camera->GetTransform();
    // Moves along world z, as the camera's own forward axis points down at the grid.
    t.SetPosition(t.Position() + glm::vec3(0.0f, 0.0f, distance));
}

}  // namespace game
