/*
 * Resets the game's static state in two steps: first the event handlers are dropped, then the
 * values are set. The order matters, because SetState would otherwise reach handlers belonging to
 * an earlier scene.
 */
#include "game/flow/RunWideState.h"

#include "game/ads/AdvertisementManager.h"
#include "game/ads/DynamicRewardedController.h"
#include "game/core/InputManager.h"
#include "game/device/DeviceQualityManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/levelend/LevelEndLadder.h"
#include "game/player/PlayerTrigger.h"
#include "game/screens/EndUI.h"

namespace game {

void ResetRunWideState() {
    GameManager::OnGameStateChanged().Clear();
    GameManager::OnStateChangedToStartState().Clear();
    PlayerTrigger::OnFinishLineReached().Clear();
    AdvertisementManager::OnAnyRewardedCompleted().Clear();
    DeviceQualityManager::OnDeviceQualitySettedLow().Clear();
    DeviceQualityManager::OnDeviceQualitySettedHigh().Clear();
    // This is an event despite its name: the line drops its handlers and does not lower the
    // quality.
    DeviceQualityManager::SetQualityToLow().Clear();
    LevelEndLadder::KeyColected().Clear();
    // Nobody listens any more, so this only sets the state.
    GameManager::SetState(GameState::Start);
    GameManager::IsGameRunning = false;
    GameManager::currentAdType = ADType::AfterBoxOpened;
    GameManager::awardTaken = false;
    LevelManager::isPath = false;
    EndUI::isBusted = false;
    // A single callback rather than an event, so it is emptied by assignment.
    DynamicRewardedController::onNoThanksClicked = nullptr;
    DeviceQualityManager::IsLowQuality = false;
    LevelEndLadder::collectedKeyCount = 0;
    // The starting value is 100, not zero.
    LevelEndLadder::totalMoneyOnLevelEnd = 100;
    InputManager::Mouse0KeyState = KeyState::None;
    InputManager::InputEnabled = true;
}

}  // namespace game
