#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

// Hand animations that show a gesture, at most one at a time, with a
// once-per-level flag in the preferences.
class TutorialManager : public engine::Component {
  public:
    enum class TutorialAnims : std::int32_t {
        HOLD = 0,
        SWIPE = 1,
        ROTATE = 2,
        SWIPEDOWN = 3,
        INFINITY_ = 4
    };  // INFINITY itself is a C macro

    std::vector<engine::SceneObject*> anims;

    // The level hook: no level of this game has a gesture hint.
    void CheckTutorial(int /*level*/) {}
    // False the first time for a level (and claims it), true afterwards.
    bool GetTutorial(int levelID);
    void OpenAnim(TutorialAnims val);
    void HoldHand() { OpenAnim(TutorialAnims::HOLD); }
    void SwipeHand() { OpenAnim(TutorialAnims::SWIPE); }
    void RotateHand() { OpenAnim(TutorialAnims::ROTATE); }
    void SwipeDownHand() { OpenAnim(TutorialAnims::SWIPEDOWN); }
    void InfinityHand() { OpenAnim(TutorialAnims::INFINITY_); }
    void Close();
};

}  // namespace game
