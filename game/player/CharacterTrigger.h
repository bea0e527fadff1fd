#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Collider;
}

namespace game {

class Character;
class CollectableBase;

// Routes what the character's trigger volume touches to the character. The character carries
// other colliders too (its solid contact capsule); their contacts are not passes and count
// for nothing, or one pass would count once per collider.
class CharacterTrigger : public engine::Component {
  public:
    static constexpr const char* OBSTACLE = "Obstacle";
    static constexpr const char* COLLECTABLE = "Collectable";
    static constexpr const char* FINISH_LINE = "FinishLine";

    engine::Event<> OnObstacleHit;
    engine::Event<> OnCollectableHit;
    engine::Event<> OnFinishLineReached;
    Character* character = nullptr;
    // The volume whose contacts count; the object's first trigger collider when not set.
    engine::Collider* volume = nullptr;

    void Initiliaze(Character& owner);
    void OnTriggerEnterVia(engine::Collider& own, engine::Collider& other) override;
    void OnTriggerEnter(engine::Collider& other) override;

    // The character's reaction to the collectable, then the collectable's own effect.
    // A collected object is ignored entirely.
    static void Collect(Character& character, CollectableBase& collectable);
};

}  // namespace game
