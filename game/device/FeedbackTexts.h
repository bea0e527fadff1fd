#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// Pops a short praise word that rises and fades in, then vanishes.
class FeedbackTexts : public engine::Component {
  public:
    static FeedbackTexts* instance;
    std::vector<std::string> feedbackTexts;
    engine::Text* fbText = nullptr;

    void Open();

    void OnCreate() override;
    void OnDestroy() override;

  private:
    engine::RectTransform* fbRect = nullptr;
    glm::vec2 cachedPos{0.0f};
};

}  // namespace game
