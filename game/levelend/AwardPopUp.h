#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

// One slot of the award grid.
class AwardGridItem : public engine::Component {
  public:
    engine::Image* mainImage = nullptr;

    void Set(const std::string& sprite);
};

// The end screen's first offer after a won level that handed out an award: every
// award, opened ones in colour, the count opened and the newest one large.
class AwardPopUp : public engine::Component {
  public:
    static AwardPopUp* instance;

    engine::SceneObject* main = nullptr;
    std::vector<AwardGridItem*> gridItems;
    std::string newUnlockString = "NEW AWARD UNLOCKED!";
    std::string unlockString = "ALL AWARDS COLLECTED!";
    engine::Text* unlockText = nullptr;
    engine::Text* maxAwardText = nullptr;
    engine::Text* currentAwardtext = nullptr;
    engine::Image* mainAwardImage = nullptr;
    engine::Button* continueButton = nullptr;

    void OnCreate() override;
    void OnDestroy() override;

    void Open();
    void Continue_onClick();

  private:
    engine::Subscription m_continue;
};

}  // namespace game
