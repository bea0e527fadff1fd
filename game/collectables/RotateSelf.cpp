/*
 * Turns the object a little each frame, in proportion to the frame time, and can restore the
 * angles saved at creation.
 */
#include "game/collectables/RotateSelf.h"

#include "engine/core/Scene.h"

namespace game {

void RotateSelf::OnCreate() {
    cachedRot = GetTransform().LocalEulerAngles();
}

void RotateSelf::Reset() {
    GetTransform().SetLocalEulerAngles(cachedRot);
}

void RotateSelf::Update() {
    const glm::vec3 axis = rotX ? glm::vec3(0, 1, 0) : rotZ ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, -1);
    const glm::vec3 turn = axis * speed * GetScene().GetClock().DeltaTime();
    // Frames mostly last alike, so one frame's turn serves the next.
    if (turn != m_turn) {
        // The stored turn starts as NaN, which equals nothing, so the first frame always computes
        // the rotation.
        m_turn = turn;
        m_turnRotation = engine::EulerToQuat(turn);
    }
    engine::Transform& transform = GetTransform();
    transform.SetLocalRotation(transform.LocalRotation() * m_turnRotation);
}

}  // namespace game
