/*
 * Passes the stations' award requests to the shared Awards instance. Without one, the trophy
 * lookups give null, the sprite name is empty and Advance does nothing, so callers must check for
 * a null trophy.
 */
#include "game/minigames/StationAwards.h"

#include "game/levelend/Awards.h"

namespace game {

engine::SceneObject* StationAwards::PeekNext(engine::Transform* parent) {
    return Awards::instance ? Awards::instance->PeekNextAward(parent) : nullptr;
}

engine::SceneObject* StationAwards::TakeNext(engine::Transform* parent) {
    return Awards::instance ? Awards::instance->GetNextAward(parent) : nullptr;
}

void StationAwards::Advance() {
    if (Awards::instance) Awards::instance->IncreaseAwardIndex();
}

std::string StationAwards::NextSprite() {
    const AwardData* next = Awards::instance ? Awards::instance->GetNextAwardData() : nullptr;
    return next ? next->sprite : std::string();
}

}  // namespace game
