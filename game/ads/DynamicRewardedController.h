#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/time/Sequence.h"

#include <glm/vec3.hpp>

#include <array>
#include <functional>
#include <vector>

namespace engine {
class Button;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace game {

// The reward multiplier of a won level: an arrow sweeps over seven cells; the claim button plays a
// rewarded ad for the level-end total times the cell's multiplier, the get button (after a delay)
// takes the plain total. Pays once per opening.
class DynamicRewardedController : public engine::Component {
  public:
    static constexpr int kCells = 7;
    static constexpr const char* kTweenId = "Dynamic";
    static constexpr const char* kDefaultMultipliers = "2-3-4-5-4-3-2";
    // The upper end of each cell's range of the slider's value; the last cell takes 1 as well.
    static constexpr std::array<float, kCells - 1> kCellEnds = {0.093f, 0.247f, 0.4f, 0.595f, 0.749f, 0.898f};

    float animationTime = 0.5f;
    engine::Slider* slider = nullptr;
    engine::RectTransform* dynamicRWButton = nullptr;
    engine::RectTransform* dynamicPoint = nullptr;
    engine::RectTransform* noThnksButton = nullptr;
    engine::Text* dynamicRWButtonText = nullptr;
    engine::Text* moneyText = nullptr;
    engine::Text* noThanksMoneyText = nullptr;
    int rewardMoney = 0;
    int lastIndex = 0;
    glm::vec3 getButtonScale{1.0f};
    // Raised when the panel is done: paid plainly, or paid after the ad and two seconds.
    static std::function<void()> onNoThanksClicked;
    std::vector<int> multValues;
    int dynamicRewardMultiplier = 0;
    // The strip's cell labels, so the strip always shows the multipliers in force.
    std::vector<engine::Text*> cellTexts;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Sweep time with the remote speed in percent; a speed of 0 or below counts as 100.
    float AnimationTime() const;
    static int CellOf(float value);
    // The remote list when it holds seven whole numbers from 1 up; else the default's.
    std::vector<int> ReadMultipliers() const;

    void OnDynamicRWButtonClicked();
    void HasRewardedProcess(bool hasRewarded);
    void OnRewardedComplete();
    void NoThanksButton();
    void CheckStopPoint();
    void ControlDynamicRWButton(bool interactable, bool active);
    void ControlGetButton(bool interactable, bool active);
    void SetDynamicRWButtonText(int mult);
    void SetMultipliers();

    // Whether this opening of the panel has paid already.
    bool Paid() const { return m_paid; }
    int Multiplier() const {
        return multValues.empty() ? 0 : multValues[static_cast<std::size_t>(lastIndex)];
    }

  private:
    static int LevelEndTotal();
    engine::Button* ButtonOf(engine::RectTransform* rect) const;
    void StartArrow();
    void ShowGetButton();
    // Marks the opening paid: locks both buttons and drops the get button's pending appearance.
    bool TakePayment();
    engine::Sequence FinishAfterReward();
    static void RaiseDone();

    float m_arrow = 0.0f;
    bool m_paid = false;
    engine::SequenceHandle m_getButtonDelay;
    engine::Subscription m_rwClick, m_getClick;
};

}  // namespace game
