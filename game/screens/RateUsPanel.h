#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace game {

// The five-star rating panel; four or five stars open the store page.
class RateUsPanel : public engine::Component {
  public:
    int rate = 0;
    engine::Button* button = nullptr;
    std::vector<engine::SceneObject*> buttons;
    std::vector<engine::SceneObject*> stars;
    std::string storePage;  // the app's store address (a setting)

    void FillStar(int val);
    void ButtonClick();
    void OnEnable() override;
};

}  // namespace game
