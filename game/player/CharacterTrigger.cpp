#include "game/player/CharacterTrigger.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/collectables/CivilCollectable.h"
#include "game/collectables/CollectableBase.h"
#include "game/collectables/MathCollectable.h"
#include "game/collectables/MoneyCollectable.h"
#include "game/collectables/StaticMoneyCollectable.h"
#include "game/player/Character.h"

namespace game {

void CharacterTrigger::Initiliaze(Character& owner) {
    character = &owner;
    if (volume) return;
    for (auto* collider : Object().GetComponents<engine::Collider>()) {
        if (collider->IsTrigger()) {
            volume = collider;
            return;
        }
    }
}

void CharacterTrigger::OnTriggerEnterVia(engine::Collider& own, engine::Collider& other) {
    if (&own == volume) OnTriggerEnter(other);
}

void CharacterTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!character || !other.Object().CompareTag(COLLECTABLE)) return;
    OnCollectableHit.Raise();
    if (auto* collectable = other.Object().GetComponentInParent<CollectableBase>())
        Collect(*character, *collectable);
}

void CharacterTrigger::Collect(Character& character, CollectableBase& collectable) {
    if (collectable.collected) return;
    engine::SceneObject& object = collectable.Object();
    switch (collectable.data ? collectable.data->type : static_cast<CollectableType>(-1)) {
        case CollectableType::guard:
            character.OnGuardTriggered();
            break;
        case CollectableType::bankcase:
            character.OnBankcaseTriggered(object);
            break;
        case CollectableType::civil:
            if (auto* civil = dynamic_cast<CivilCollectable*>(&collectable))
                character.OnCivilTriggered(civil->money);
            break;
        case CollectableType::bag:
            character.OnBagTriggered();
            break;
        case CollectableType::money:
            if (auto* pickUp = dynamic_cast<MoneyCollectable*>(&collectable))
                character.OnMoneyTriggered(*pickUp);
            break;
        case CollectableType::math:
            if (auto* gate = dynamic_cast<MathCollectable*>(&collectable)) character.OnMathTriggered(*gate);
            break;
        case CollectableType::staticmoney:
            if (auto* pile = dynamic_cast<StaticMoneyCollectable*>(&collectable))
                character.OnStaticmoneyTriggered(*pile);
            break;
        case CollectableType::boxobstacle:
            character.OnBoxObstacleTriggered(object);
            break;
    }
    collectable.OnCollected(character.cType);
}

}  // namespace game
