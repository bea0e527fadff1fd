/*
 * Swaps the textures, extra objects, hearts and camera focus of a road character between its
 * uncharmed and charmed looks. Both looks go through SetMainTexture, which does nothing without a
 * renderer or material. No state is kept here, so the caller's own fields decide what changes.
 */
#include "game/collectables/CollectableLooks.h"

#include "engine/core/SceneObject.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/core/RemoteValues.h"
#include "game/flow/CameraManager.h"
#include "game/flow/SmoothFollow.h"

namespace game {

void SetMainTexture(engine::MeshRenderer* renderer, const std::string& texture) {
    if (renderer && renderer->material) renderer->material->mainTexture = texture;
}

// Leaves the hearts alone: a caller that resets a charmed object has to switch its loveParticle
// off itself, as GuardCollectable::ResetBehaviour does.
void ShowNormalLook(engine::MeshRenderer* rend, const std::string& normalTexture,
                    const std::vector<engine::SceneObject*>& afterTriggerObjects) {
    SetMainTexture(rend, normalTexture);
    for (engine::SceneObject* o : afterTriggerObjects) o->SetActive(true);
}

void ShowCharmedLook(const engine::Component& host, engine::MeshRenderer* rend,
                     const std::string& loveTexture,
                     const std::vector<engine::SceneObject*>& afterTriggerObjects,
                     engine::SceneObject* loveParticle) {
    SetMainTexture(rend, loveTexture);
    for (engine::SceneObject* o : afterTriggerObjects) o->SetActive(false);
    if (loveParticle && RemoteValues(host).love_particle_active()) loveParticle->SetActive(true);
    if (CameraManager::Instance && CameraManager::Instance->SmoothFollow) {
        CameraManager::Instance->SmoothFollow->SetFocusState();
    }
}

}  // namespace game
