#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/core/level/LevelData.h"
#include "game/player/CharacterTypes.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Collider;
class MeshRenderer;
class SceneObject;
}  // namespace engine

namespace game {

struct ShopCharacterItemDataDetail;

// Everything the characters can touch on the road. The character reacts by
// `data->type` first, then the object's OnCollected runs with the role of the
// character that touched it. Road objects are pooled, so enabling one resets it.
class CollectableBase : public engine::Component {
  public:
    std::shared_ptr<CollectableData> data = std::make_shared<CollectableData>();
    engine::Collider* col = nullptr;
    std::vector<engine::Collider*> colliders;  // switched together with `col`
    bool collected = false;                    // the character ignores a collected object
    engine::SceneObject* face = nullptr;       // optional portrait child
    engine::MeshRenderer* faceRenderer = nullptr;
    glm::vec3 faceCachedScale{0.0f};

    virtual void ChangeFace(const ShopCharacterItemDataDetail& /*dataDetail*/) {}
    virtual void OnCollected(CharacterStat stat);
    virtual void ResetBehaviour();

    // The when-enabled step: faces by the remote values, then ResetBehaviour.
    void OnEnable() override;
    void Start() override;

  protected:
    void SetCollidersEnabled(bool enabled);
    void SetFaceSprite(const std::string& sprite);
    // Guards, bankcases and bags show the active character set 0.05 s after enabling,
    // by when the shop has its selection.
    void ChangeFaceToActiveItemSoon();

  private:
    engine::Subscription m_charactersChanged;
};

}  // namespace game
