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
    GetTransform().Rotate(axis * speed * GetScene().GetClock().DeltaTime());
}

}  // namespace game
