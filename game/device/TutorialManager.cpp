/*
 * Switches hint objects by their index and keeps a flag per level in the preferences.
 */
#include "game/device/TutorialManager.h"

#include "engine/core/Scene.h"
#include "engine/services/Services.h"

namespace game {

bool TutorialManager::GetTutorial(int levelID) {
    engine::Preferences& prefs = GetScene().GetServices().Prefs();
    const std::string key = "tutorial" + std::to_string(levelID);
    if (prefs.GetInt(key, 0) != 0) return true;
    // Asking is what sets the flag: the second call for a level returns true whether or not a hint
    // was shown.
    prefs.SetInt(key, 1);
    return false;
}

void TutorialManager::OpenAnim(TutorialAnims val) {
    const auto wanted = static_cast<std::size_t>(val);
    // An index past the end matches nothing, so every hint goes off.
    for (std::size_t i = 0; i < anims.size(); ++i) {
        if (anims[i]) anims[i]->SetActive(i == wanted);
    }
}

void TutorialManager::Close() {
    for (engine::SceneObject* anim : anims) {
        if (anim) anim->SetActive(false);
    }
}

}  // namespace game
