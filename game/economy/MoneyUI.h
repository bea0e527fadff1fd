#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/time/Sequence.h"

#include <glm/glm.hpp>

namespace engine {
class Random;
class RectTransform;
class Scene;
class Text;
}  // namespace engine

namespace game {

// The wallet's counter on screen and the money icons that fly into it. Every
// change of the wallet goes through AddToWallet, so the stored total and the
// counter's text never disagree.
class MoneyUI : public engine::Component {
  public:
    static MoneyUI* Instance;
    static constexpr const char* money = "money";
    static constexpr int kIconTemplateId = 8;
    static constexpr int kBurstIcons = 10;

    engine::Text* moneyText = nullptr;
    engine::RectTransform* canvasRect = nullptr;
    // Where on the counter the flying icons land, from its centre: its coin, not its digits.
    glm::vec2 iconLanding{0.0f};

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    // Changes the stored total (within 0 and the 32-bit maximum), shows it on the
    // scene's counter if it has one, and reports the transaction when asked.
    static int AddToWallet(engine::Scene& scene, int increment, bool sendEvent);
    static int Money(const engine::Scene& scene);

    void IncreaseMoney(int inc, bool sendEvent) { AddScoreUI(inc, sendEvent); }
    void DecreaseMoney(int decrement, bool sendEvent) { AddScoreUI(-decrement, sendEvent); }
    void AddScoreUI(int increment, bool sendEvent) { AddToWallet(GetScene(), increment, sendEvent); }

    // One icon from a world position to the counter, now or `delay` seconds of game time later.
    void AnimateMoneyUI(glm::vec3 worldPosition, float delay);
    void Anim(glm::vec3 worldPosition);
    // Ten icons from a canvas position, 0.05 s apart (whatever the fly switch says).
    void Anim2D(glm::vec2 startAncPos);
    // The canvas position (from the canvas centre) where the main camera shows the point.
    glm::vec2 GetAnchoredPosition(glm::vec3 worldPosition) const;
    void SetLast();
    void ResetBehaviour() { SetLast(); }

    // The middle point of an icon's flight: bowed right by 50 to 190 and up by 100 to 200,
    // or left by 200 to 300 and up by 50 to 250.
    static glm::vec2 IconBow(engine::Random& random, glm::vec2 start, glm::vec2 end, bool right);
    bool IsPulsing() const { return scaleRoutine.IsRunning(); }

  private:
    void FlyIcon(glm::vec2 start, bool bowRight, bool shrink);
    engine::Sequence Burst(glm::vec2 start);
    engine::Sequence Pulse();
    void ShowTotal(int total);
    void SubscribeToLevels();

    engine::SequenceHandle scaleRoutine;
    engine::Subscription m_levelCreated;
};

}  // namespace game
