#include "game/collectables/CollectableBase.h"

#include "engine/core/SceneObject.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "game/collectables/CollectableLooks.h"
#include "game/core/CoroutineHelper.h"
#include "game/core/RemoteValues.h"
#include "game/economy/ShopManager.h"
#include "game/flow/GameManager.h"

namespace game {

void CollectableBase::OnEnable() {
    if (face) {
        faceRenderer = face->GetComponent<engine::MeshRenderer>();
        engine::Transform& t = face->GetTransform();
        // The portrait is made a little smaller than authored once per object; the
        // remote scale then applies to that base at every enabling.
        if (faceCachedScale.x == 0.0f) faceCachedScale = t.LocalScale() * 0.65f;
        const RemoteValues remote(*this);
        face->SetActive(remote.faces_on_items_active());
        t.SetLocalScale(faceCachedScale * remote.faces_on_items_scale());
    }
    ResetBehaviour();
}

void CollectableBase::Start() {
    // Kept for the object's whole life, pooled or not, so a new selection in the
    // shop reaches every road object that has ever started.
    if (GameManager::Instance) {
        m_charactersChanged = GameManager::Instance->OnCharactersChanged.Add(
            [this](const ShopCharacterItemDataDetail& item) { ChangeFace(item); });
    }
}

void CollectableBase::ResetBehaviour() {
    SetCollidersEnabled(true);
    collected = false;
}

void CollectableBase::OnCollected(CharacterStat /*stat*/) {
    SetCollidersEnabled(false);
}

void CollectableBase::SetCollidersEnabled(bool enabled) {
    if (col) col->SetEnabled(enabled);
    for (engine::Collider* c : colliders) c->SetEnabled(enabled);
}

void CollectableBase::SetFaceSprite(const std::string& sprite) {
    SetMainTexture(faceRenderer, sprite);
}

void CollectableBase::ChangeFaceToActiveItemSoon() {
    CoroutineHelper::Delayed(
        *this,
        [this] {
            if (!ShopManager::instance) return;
            const auto* item =
                ShopManager::instance->GetActiveItem(ShopCategory::main, ShopItemType::character);
            if (item) ChangeFace(*item);
        },
        0.05f);
}

}  // namespace game
