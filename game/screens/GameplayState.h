/*
 * Holds the overlay objects, set from outside, together with the handles and the cached scale that
 * let a close call undo what an earlier open call started.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/time/Sequence.h"
#include "game/minigames/MinigameTypes.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace game {

// The screen shown while a level is played, with the minigames' input overlays.
class GameplayState : public engine::Component {
  public:
    // Set in OnCreate and null again once that instance is destroyed, so callers must check it.
    static GameplayState* Instance;

    engine::SceneObject* taptapCanvas = nullptr;
    engine::SceneObject* tapHoldCanvas = nullptr;
    engine::SceneObject* scanCanvas = nullptr;
    engine::Text* minigameTapTapText = nullptr;
    std::vector<MinigameInputUI> minigameInputUis;
    std::vector<engine::Text*> minigamenewTapTapTexts;
    // Order matters: entry 0 is the prompt, entry 1 the follow-up, and further entries are hidden
    // and reset but not animated.
    std::vector<engine::Text*> minigamenewTapHoldTexts;

    void OpenTapTap(bool open);
    void OpenCloseTapAndHold(bool open);
    void OpenScanCanvas(bool open);
    void OpenCloseMinigameInputUI(MinigameType minigameType, bool open);

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    bool NewTextMode() const;
    engine::Sequence TapTapTextsAnim();
    engine::Sequence TapHoldTextsAnim();

    glm::vec3 cachedMinigameTapTextScale{1.0f};
    // Both sequences loop endlessly, so these handles are what closing uses to end them.
    engine::SequenceHandle tapTextAnims;
    engine::SequenceHandle tapHoldTextAnims;
};

}  // namespace game
