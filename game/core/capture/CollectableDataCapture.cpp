/*
 * Reads and replaces the data pointer of the collectable on the same object, so both sides share
 * one record. Without a collectable, reading gives null and setting does nothing.
 */
#include "game/core/capture/CollectableDataCapture.h"

#include "engine/core/SceneObject.h"
#include "game/collectables/CollectableBase.h"

namespace game {

std::shared_ptr<CollectableData> CollectableDataCapture::GetData() {
    auto* collectable = Object().GetComponent<CollectableBase>();
    return collectable ? collectable->data : nullptr;
}

void CollectableDataCapture::SetData(std::shared_ptr<CollectableData> data) {
    if (auto* collectable = Object().GetComponent<CollectableBase>()) collectable->data = std::move(data);
}

}  // namespace game
