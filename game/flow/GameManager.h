#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Gradient.h"
#include "engine/time/Sequence.h"
#include "game/core/GameSettings.h"
#include "game/core/GameTypes.h"
#include "game/minigames/MinigameTypes.h"

#include <array>
#include <memory>

namespace engine {
class ParticleEffect;
class SceneObject;
}  // namespace engine

namespace game {

class CameraManager;
class LevelManager;
class MainStateMachine;
class TutorialManager;
struct ShopCharacterItemDataDetail;

// The hub of a run: the game state, the level events, and the timed sequence
// from a decided level to the end screen.
class GameManager : public engine::Component {
  public:
    static GameManager* Instance;

    game::LevelManager* LevelManager = nullptr;
    game::MainStateMachine* MainStateMachine = nullptr;
    game::CameraManager* CameraManager = nullptr;
    game::TutorialManager* TutorialManager = nullptr;
    engine::ParticleEffect* LevelEndConfetti = nullptr;
    std::shared_ptr<const game::GameSettings> GameSettings = std::make_shared<game::GameSettings>();

    engine::Event<> OnLevelCreated;
    engine::Event<> OnLevelStarted;
    engine::Event<GameResult> OnLevelEnded;
    engine::Event<const ShopCharacterItemDataDetail&> OnCharactersChanged;

    GameResult result = GameResult::Win;
    static bool IsGameRunning;
    static ADType currentAdType;
    static bool awardTaken;

    engine::SceneObject* restartButton = nullptr;
    engine::SceneObject* moneyShopbutton = nullptr;
    engine::SceneObject* shopButton = nullptr;

    std::array<MinigameTimerUI, 2> timers{};
    MinigameTimerUI* currentTimer = nullptr;
    glm::vec4 minigameTimerBaseColor{1.0f};
    engine::Gradient miniGameTimeGradientColor;

    // The debug keys (W win, F fail, A faster, S pause) answer only when this is set.
    bool debugKeysEnabled = false;
    // The level editor, opened by the debug key E.
    engine::SceneObject* LevelEditor = nullptr;

    static GameState State() { return state; }
    // Raises the change events on every assignment, even of the same value.
    static void SetState(GameState value);
    static engine::Event<>& OnGameStateChanged();
    static engine::Event<>& OnStateChangedToStartState();

    void GameOver(GameResult result);
    void PlayConfesti();
    void MoneyShopButtonOnClick();
    void ShopButtonOnClick();

    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

  private:
    engine::Sequence LevelEndRoutine(GameResult result);
    void OnLevelCreatedd();
    void LevelStarted();
    void OnFinishLineReached();
    void LevelEnded(GameResult result);
    void ShowShopButtons();

    static GameState state;
    engine::Subscription m_levelStarted, m_levelEnded, m_levelCreated, m_finishLine;
    engine::Subscription m_moneyShopClick, m_shopClick;
    bool m_levelEnding = false;  // a level ends once: later GameOver calls before the next build are ignored
};

}  // namespace game
