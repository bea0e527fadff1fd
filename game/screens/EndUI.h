#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/time/Sequence.h"
#include "game/core/GameTypes.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class CivilRewardedPopUp;
class DynamicRewardedController;

// The screen after a level: the win or fail panel, then the offers in their order (award pop-up,
// reward multiplier, level advance, civilian offer, character progress), the leaderboard and the way
// back to the start screen. A won level's total is paid exactly once: by the multiplier when this
// screen showed it, else on continuing.
class EndUI : public engine::Component {
  public:
    static EndUI* Instance;
    static bool isBusted;
    // Level ends left before the multiplier shows again.
    static int dynamicLevelIntervalCounter;

    std::vector<engine::Button*> ContinueButtons;
    std::array<engine::SceneObject*, 2> Contents{};  // by result: the win panel, the fail panel
    engine::SceneObject* busted = nullptr;
    engine::Button* leaderboardContiuneButton = nullptr;
    // The board's own close button: it ends this screen as well.
    engine::Button* leaderboardCloseButton = nullptr;
    engine::Button* openBoxButton = nullptr;
    engine::Button* skipLevelButton = nullptr;
    DynamicRewardedController* dynamicRewardedController = nullptr;
    engine::SceneObject* characterProgressPanel = nullptr;
    engine::Text* characterProgressText = nullptr;
    engine::Image* characterShioultteImage = nullptr;
    engine::Image* characterImage = nullptr;
    CivilRewardedPopUp* civilPopUp = nullptr;

    GameResult Result() const { return mCurrentResult; }

    // Once, by the menu machine when it is created.
    void Initialize();
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetResult(GameResult result) { mCurrentResult = result; }
    void InitializeOnEnable();
    void SetContent(GameResult result);
    void ProcessLevelEnd();
    void LevelFailed();
    void SetDynamicRewarded();
    void ProcessCivilProgress();
    void ProcessCharacterProgress();
    void OnNoThanksClicked();
    void Continue_OnClick();
    void Continue();
    void LeaderboardContinue_onClick();
    void SkipLevel_OnClick();
    void OnSkipLevelRewardedFinished();
    void OnSkipLevelRewardedSkippedOrFailed();

    // What this opening of the screen shows, for the state dump.
    bool MultiplierShown() const { return m_multiplierShown; }

    // The progress label: "%" and the percentage as a general number ("%25", "%33.3333333333333").
    static std::string ProgressText(double percent);
    // Whether the civilian offer is due after a win that moved the counter to `levelNumber`.
    static bool CivilOfferDue(int levelNumber, int startLevel, int interval, int storedCounter);

  private:
    void ShowContinueButtons(bool shown);
    void SetContentShown(bool shown);
    void SetButtonsLocked(bool locked);
    void PayLevelEndTotal();
    void OpenLeaderboard();
    // On continuing to the fifth, tenth... level, while every set in progress has reached its
    // unlock and some remain to be bought.
    bool CharacterShopDue() const;
    engine::Sequence CountCharacterProgress(int id, float from, float to);

    GameResult mCurrentResult = GameResult::Win;
    engine::Subscription m_levelEnded, m_offerClosed;
    std::vector<engine::Subscription> m_buttons;
    // Bumped at every opening, so an ad result from an earlier opening is recognised and dropped.
    int m_opening = 0;
    bool m_multiplierShown = false;
    bool m_levelEndPaid = false;
    bool m_continued = false;
    bool m_skipPending = false;
};

}  // namespace game
