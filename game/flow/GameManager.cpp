/*
 * Holds the game state and carries a level from its creation through start and end to the end
 * screen. Other code raises the level events, and this class answers them by switching buttons,
 * the running flag and its finish line listener. GameOver is the way into the ending: it starts a
 * timed sequence that raises OnLevelEnded first and opens the end screen after the waits. A flag
 * blocks a second ending until the next level is created.
 */
#include "game/flow/GameManager.h"

#include "engine/anim/ParticleEffect.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/RemoteValues.h"
#include "game/device/TutorialManager.h"
#include "game/flow/LevelManager.h"
#include "game/player/PlayerTrigger.h"
#include "game/screens/MainStateMachine.h"

namespace game {

GameManager* GameManager::Instance = nullptr;
bool GameManager::IsGameRunning = false;
ADType GameManager::currentAdType = ADType::AfterBoxOpened;
bool GameManager::awardTaken = false;
GameState GameManager::state = GameState::Start;

engine::Event<>& GameManager::OnGameStateChanged() {
    // A local static is built on first use, so listeners can subscribe without depending on the
    // order in which globals are initialised.
    static engine::Event<> event;
    return event;
}

engine::Event<>& GameManager::OnStateChangedToStartState() {
    static engine::Event<> event;
    return event;
}

void GameManager::SetState(GameState value) {
    // The state is stored before the events, so listeners already read the new value. For Start,
    // the specific event comes before the general one.
    state = value;
    if (value == GameState::Start) OnStateChangedToStartState().Raise();
    OnGameStateChanged().Raise();
}

void GameManager::OnCreate() {
    Instance = this;

    m_levelStarted = OnLevelStarted.Add([this] { LevelStarted(); });
    m_levelEnded = OnLevelEnded.Add([this](GameResult r) { LevelEnded(r); });
    m_levelCreated = OnLevelCreated.Add([this] { OnLevelCreatedd(); });
    ShowShopButtons();
    if (moneyShopbutton) {
        if (auto* button = moneyShopbutton->GetComponent<engine::Button>()) {
            m_moneyShopClick = button->onClick.Add([this] { MoneyShopButtonOnClick(); });
        }
    }
    if (shopButton) {
        if (auto* button = shopButton->GetComponent<engine::Button>()) {
            m_shopClick = button->onClick.Add([this] { ShopButtonOnClick(); });
        }
    }
    // The pointer refers into this object's own array and is valid only as long as the object
    // lives.
    currentTimer = RemoteValues(*this).minigame_timer_default() ? &timers[0] : &timers[1];
}

void GameManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GameManager::ShowShopButtons() {
    const RemoteValues remote(*this);
    if (moneyShopbutton) moneyShopbutton->SetActive(remote.money_shop_active());
    if (shopButton) shopButton->SetActive(remote.normal_shop_active());
}

void GameManager::OnLevelCreatedd() {
    // The listener from the previous run is dropped here; LevelStarted subscribes again.
    m_finishLine.Reset();
    ShowShopButtons();
    awardTaken = false;
    m_levelEnding = false;
}

void GameManager::LevelStarted() {
    IsGameRunning = true;
    m_finishLine = PlayerTrigger::OnFinishLineReached().Add([this] { OnFinishLineReached(); });
    if (restartButton) restartButton->SetActive(true);
    if (moneyShopbutton) moneyShopbutton->SetActive(false);
    if (shopButton) shopButton->SetActive(false);
}

void GameManager::OnFinishLineReached() {
    if (restartButton) restartButton->SetActive(false);
}

void GameManager::LevelEnded(GameResult) {
    if (restartButton) restartButton->SetActive(false);
    IsGameRunning = false;
}

void GameManager::GameOver(GameResult gameResult) {
    if (m_levelEnding) return;
    m_levelEnding = true;
    if (TutorialManager) TutorialManager->Close();
    StartSequence(LevelEndRoutine(gameResult));
}

engine::Sequence GameManager::LevelEndRoutine(GameResult gameResult) {
    result = gameResult;
    // Listeners hear of the end at once, before any wait. A failed level then waits once, any
    // other result twice.
    OnLevelEnded.Raise(gameResult);
    co_await engine::WaitSeconds(GameSettings->LevelEndWaitBeforeConfetti);
    if (gameResult == GameResult::Fail) {
        if (MainStateMachine) MainStateMachine->SetMenuState(MenuStates::EndUI);
        co_return;
    }
    co_await engine::WaitSeconds(GameSettings->LevelEndWaitAfterConfetti);
    if (MainStateMachine) MainStateMachine->SetMenuState(MenuStates::EndUI);
}

void GameManager::PlayConfesti() {
    if (LevelEndConfetti) LevelEndConfetti->Play(true);
}

void GameManager::MoneyShopButtonOnClick() {
    if (AnalyticsManager::instance && LevelManager) {
        AnalyticsManager::instance->SendButtonTapped(LevelManager->GetCurrentLevelID(), "money_shopbutton");
    }
}

void GameManager::ShopButtonOnClick() {
    if (AnalyticsManager::instance && LevelManager) {
        AnalyticsManager::instance->SendButtonTapped(LevelManager->GetCurrentLevelID(), "shop_button");
    }
}

void GameManager::Update() {
    if (!debugKeysEnabled) return;
    const engine::Input& input = GetScene().GetInput();
    // When both keys go down in the same frame, the win counts.
    if (input.KeyPressed("W")) {
        GameOver(GameResult::Win);
    } else if (input.KeyPressed("F")) {
        GameOver(GameResult::Fail);
    }
    engine::Clock& clock = GetScene().GetClock();
    // Each press adds 1, so 1 becomes 2, then 3. After S has set 0, one press returns to normal
    // speed.
    if (input.KeyPressed("A")) clock.SetTimeScale(clock.TimeScale() + 1.0f);
    if (input.KeyPressed("S")) clock.SetTimeScale(0.0f);
    if (input.KeyPressed("E") && LevelEditor) LevelEditor->SetActive(true);
}

}  // namespace game
