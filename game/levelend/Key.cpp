/*
 * Finds a key's collider and spin component once, then switches both back on at each reset, since
 * collecting the key turns them off.
 */
#include "game/levelend/Key.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/collectables/RotateSelf.h"

namespace game {

void Key::OnCreate() {
    if (!col) col = Object().GetComponentInChildren<engine::Collider>(true);
    if (!rotateSelf) rotateSelf = Object().GetComponent<RotateSelf>();
}

void Key::Reset() {
    triggered = false;
    if (col) col->SetEnabled(true);
    if (rotateSelf) rotateSelf->SetEnabled(true);
}

}  // namespace game
