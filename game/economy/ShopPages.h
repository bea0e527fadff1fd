#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <functional>
#include <vector>

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

// Leafs through the shop's pages of cards, one shown at a time, and says which one ("1/2").
class ShopPages : public engine::Component {
  public:
    std::vector<engine::SceneObject*> pages;
    engine::Button* previousButton = nullptr;
    engine::Button* nextButton = nullptr;
    engine::Text* pageText = nullptr;
    // Refreshes the cards of the page that comes into view.
    std::function<void()> onPageShown;

    void OnCreate() override;

    void Show(int page);
    int Current() const { return m_current; }
    // Pages holding at least one card.
    int Count() const;

  private:
    int m_current = 0;
    engine::Subscription m_previous, m_next;
};

}  // namespace game
