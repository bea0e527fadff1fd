#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class Character;
class CollectableBase;

// Routes what the character's trigger volume touches to the character.
class CharacterTrigger : public engine::Component {
  public:
    static constexpr const char* OBSTACLE = "Obstacle";
    static constexpr const char* COLLECTABLE = "Collectable";
    static constexpr const char* FINISH_LINE = "FinishLine";

    engine::Event<> OnObstacleHit;
    engine::Event<> OnCollectableHit;
    engine::Event<> OnFinishLineReached;
    Character* character = nullptr;

    void Initiliaze(Character& owner) { character = &owner; }
    void OnTriggerEnter(engine::Collider& other) override;

    // The character's reaction to the collectable, then the collectable's own effect.
    // A collected object is ignored entirely.
    static void Collect(Character& character, CollectableBase& collectable);
};

}  // namespace game
