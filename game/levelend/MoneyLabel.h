#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace game {

// What both finishes' money labels share: a panel with a text that counts up and pops.
class MoneyLabel : public engine::Component {
  public:
    engine::Text* moneyText = nullptr;
    engine::SceneObject* panel = nullptr;

  protected:
    void Show(int value);
    // Counts the text from `from` to `to` in `duration` seconds, linearly.
    void CountTo(int from, int to, float duration);
    // The panel grows to `peak` in `duration`, then settles to `rest` in 0.5 s.
    void Pop(float peak, float rest, float duration);
    void SetPanelScale(glm::vec3 scale);
};

// The group's label at the tower finish.
class LevelEndMoneyCanvas : public MoneyLabel {
  public:
    void AnimateMoney(int money);
    void SetMoney(float money);
};

// The label over one character on the ladder.
class LevelEndLadderMoneyCanvas : public MoneyLabel {
  public:
    int lastMoney = 0;

    void AnimateMoney(int money);
    void AnimateScale();
    void Reset();
};

}  // namespace game
