#include "game/minigames/StationAwards.h"

namespace game {

engine::SceneObject* StationAwards::PeekNext(engine::Transform* /*parent*/) {
    return nullptr;
}

engine::SceneObject* StationAwards::TakeNext(engine::Transform* /*parent*/) {
    return nullptr;
}

void StationAwards::Advance() {}

std::string StationAwards::NextSprite() {
    return {};
}

}  // namespace game
