/*
 * Sorts what the trigger volume touches by tag and passes it on: collectables go to Collect,
 * ladder cubes get the character, and keys raise a shared event. Initiliaze has to run first,
 * since contacts are dropped while there is no character. Collect is static and needs no trigger,
 * so other code can hand a character a collectable directly.
 */
#include "game/player/CharacterTrigger.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/collectables/CivilCollectable.h"
#include "game/collectables/CollectableBase.h"
#include "game/collectables/MathCollectable.h"
#include "game/collectables/MoneyCollectable.h"
#include "game/collectables/StaticMoneyCollectable.h"
#include "game/levelend/FinishLadderCube.h"
#include "game/levelend/Key.h"
#include "game/levelend/LevelEndLadder.h"
#include "game/player/Character.h"

namespace game {

void CharacterTrigger::Initiliaze(Character& owner) {
    character = &owner;
    // A volume set beforehand is kept. If the object has no trigger collider either, volume stays
    // null and OnTriggerEnterVia lets nothing through.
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
    if (!character) return;
    engine::SceneObject& object = other.Object();
    if (object.CompareTag(COLLECTABLE)) {
        // Raised for the tag alone, before Collect, so listeners also hear of objects already
        // collected.
        OnCollectableHit.Raise();
        if (auto* collectable = object.GetComponentInParent<CollectableBase>())
            Collect(*character, *collectable);
    } else if (object.CompareTag(FinishLadderCube::kTag)) {
        if (auto* cube = object.GetComponentInParent<FinishLadderCube>()) cube->OnTriggered(*character);
    } else if (object.CompareTag(LevelEndLadder::kKeyTag)) {
        auto* key = object.GetComponentInParent<Key>();
        // The triggered flag is only read here, not set.
        if (key && !key->triggered) LevelEndLadder::KeyColected().Raise(key->isLeft);
    }
}

void CharacterTrigger::Collect(Character& character, CollectableBase& collectable) {
    if (collectable.collected) return;
    engine::SceneObject& object = collectable.Object();
    // Missing data gives -1 instead of a null access, and the collectable still reaches
    // OnCollected below.
    switch (collectable.data ? collectable.data->type : static_cast<CollectableType>(-1)) {
        case CollectableType::guard:
            character.OnGuardTriggered();
            break;
        case CollectableType::bankcase:
            character.OnBankcaseTriggered(object);
            break;
        case CollectableType::civil:
            // The type comes from the data and the class from the object; where they disagree, the
            // reaction is skipped but OnCollected still runs.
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
    // Runs after the reaction, which therefore sees the object before its own effect changes it.
    collectable.OnCollected(character.cType);
}

}  // namespace game
