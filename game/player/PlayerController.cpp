#include "game/player/PlayerController.h"

namespace game {

void PlayerController::Initialize(engine::PathCreator* path) {
    m_road = path;
    IsInstanceOver = false;
}

}  // namespace game
