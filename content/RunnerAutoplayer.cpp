#include "content/RunnerAutoplayer.h"

#include "engine/core/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/player/AutoSteer.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerMovement.h"
#include "game/screens/StartUI.h"

#include <array>
#include <cmath>

namespace content {
namespace {

// The way through the menus after a level, the first that shows wins: pop-ups before the panels
// beneath them, the plain payout before the continue buttons.
constexpr std::array kMenuPath = {
    "RateUsLaterButton", "AwardContinueButton",       "CharacterOfferLoseButton", "CivilLoseButton",
    "NoThanksButton",    "LeaderboardContinueButton", "WinContinueButton",        "FailContinueButton",
};
// A player takes a moment between two taps; the panels' animations run meanwhile.
constexpr std::uint64_t kFramesBetweenMenuTaps = 30;

}  // namespace

void RunnerAutoplayer::BeforeFrame(engine::Scene& scene, engine::QueuedInputSource& finger) {
    if (m_releaseNext) {
        Lift(finger);
        return;
    }
    // A shop may open over any screen (after a level, on continuing): leave it first.
    for (const char* button :
         {"HouseAdCloseButton", "OpenBoxButton", "ShopBackButton", "CivilShopBackButton"}) {
        if (TapButton(scene, button, finger)) return;
    }
    game::StartUI* start = game::StartUI::Instance;
    if (game::GameManager::State() == game::GameState::Start && start &&
        start->Object().ActiveInHierarchy()) {
        Tap(glm::vec2(scene.ScreenSize()) * 0.5f, finger);
        return;
    }
    if (m_down && StationAutoplayer::StationPlaying()) {
        // The steering finger leaves before the station's play takes it.
        Lift(finger);
        return;
    }
    if (m_stations.BeforeFrame(scene, finger)) return;
    game::PlayerController* player =
        game::LevelManager::Instance ? game::LevelManager::Instance->currentPlayer() : nullptr;
    const auto* movement = player ? player->PlayerMovement : nullptr;
    const game::GameState state = game::GameManager::State();
    const bool inMenus = state == game::GameState::Endgame || state == game::GameState::Shop;
    // The first tap waits a moment too: a player reads the screen before pressing on.
    if (inMenus && !m_inMenus) m_lastMenuTap = scene.GetClock().FrameCount();
    m_inMenus = inMenus;
    if (state == game::GameState::Ingame && movement && movement->IsMoving) {
        Steer(scene, finger);
    } else if (m_down) {
        Lift(finger);
    } else if (inMenus) {
        ContinueThroughMenus(scene, finger);
    }
}

void RunnerAutoplayer::ContinueThroughMenus(engine::Scene& scene, engine::QueuedInputSource& finger) {
    const std::uint64_t frame = scene.GetClock().FrameCount();
    if (frame < m_lastMenuTap + kFramesBetweenMenuTaps) return;
    for (const char* name : kMenuPath) {
        if (TapButton(scene, name, finger)) {
            m_lastMenuTap = frame;
            return;
        }
    }
}

void RunnerAutoplayer::Tap(glm::vec2 pixel, engine::QueuedInputSource& finger) {
    finger.Press(pixel);
    m_down = true;
    m_releaseNext = true;
}

bool RunnerAutoplayer::TapButton(engine::Scene& scene, std::string_view name,
                                 engine::QueuedInputSource& finger) {
    engine::EventSystem* events = engine::EventSystem::Current(scene);
    engine::Selectable* button = events ? events->FindInteractable(name) : nullptr;
    if (!button) return false;
    if (m_down) {
        Lift(finger);  // a steering finger comes up first
    } else {
        Tap(button->Rect().GetScreenRect().Center(), finger);
    }
    return true;
}

void RunnerAutoplayer::Lift(engine::QueuedInputSource& finger) {
    if (m_down) finger.Release();
    m_down = false;
    m_releaseNext = false;
}

void RunnerAutoplayer::Steer(engine::Scene& scene, engine::QueuedInputSource& finger) {
    const glm::vec2 screen(scene.ScreenSize());
    if (!m_down) {
        m_position = {screen.x * 0.5f, screen.y * 0.3f};
        finger.Press(m_position);
        m_down = true;
        return;  // the frame of the press does not steer
    }
    game::PlayerController* player = game::LevelManager::Instance->currentPlayer();
    const float drag = game::AutoSteer::Drag(*player, scene);
    if (drag == 0.0f) return;
    const float next = m_position.x + drag;
    if (next < 0.0f || next > screen.x) {
        // Out of room: lift and put the finger down in the middle again.
        m_releaseNext = true;
        return;
    }
    m_position.x = next;
    finger.Move(m_position);
}

}  // namespace content
