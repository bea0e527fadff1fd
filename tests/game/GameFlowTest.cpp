/*
 * Checks the path of a level through the game: start screen, run, level end and restart, with the
 * events reported along the way. The fixture builds the scene and runs one frame, so a test begins
 * on the start screen with level 1 behind it. Tests click widgets or call GameManager directly,
 * step frames so that the effect can take hold, then read the static game state, the state
 * machine's screen name and the journal.
 */
#include "GameFixture.h"

#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/screens/GameplayState.h"
#include "game/screens/MainStateMachine.h"

namespace {

using game::GameManager;
using game::GameResult;
using game::GameState;
using game::LevelManager;

struct GameFlow : GameFixture {
    void SetUp() override {
        for (int id : {1, 2, 27, 4}) WriteLevel(id);
        Build();
        Frames(1);
    }
    std::string Screen() const { return GameManager::Instance->MainStateMachine->GetState(); }
    // Unlike the end screen fixture's Click, this one runs no frames, so tests step the scene
    // themselves.
    bool Click(const char* name) { return host->ClickWidget(name); }
};

TEST_F(GameFlow, StartScreenShowsTheFirstLevelBuiltBehindIt) {
    EXPECT_EQ(GameManager::State(), GameState::Start);
    EXPECT_EQ(Screen(), "tap_to_start");
    ASSERT_TRUE(LevelManager::Instance->LastCreatedLevel);
    EXPECT_EQ(LevelManager::Instance->LastCreatedLevel->LevelID, 1);
    EXPECT_EQ(LevelManager::Instance->LevelText->text, "1");
    EXPECT_TRUE(LevelManager::isPath);
}

TEST_F(GameFlow, TapToStartRunsTheLevelAndReportsIt) {
    ASSERT_TRUE(Click("TapToStartButton"));
    Frames(1);
    EXPECT_EQ(GameManager::State(), GameState::Ingame);
    EXPECT_TRUE(GameManager::IsGameRunning);
    EXPECT_EQ(Screen(), "in_game");
    const auto started = Events("level_started");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].level, 1);
    EXPECT_EQ(started[0].params, (nlohmann::json{{"LevelID", 1}}));
    EXPECT_EQ(Events("started_level_1_levelid_1").size(), 1u) << "the attribution text event";
    EXPECT_FALSE(scene.Find("Canvas/Screens/MenuScreens/StartScreen/ShopButton"))
        << "shop buttons hide in a run";
    EXPECT_TRUE(scene.Find("Canvas/Hud/RestartButton"));
}

TEST_F(GameFlow, GameClosedNamesTheVisibleScreen) {
    // Takes the focus away and returns the state named by the latest game_closed event, or an
    // empty string if there is none. Each call adds an event, so the count below is checked before
    // the next call.
    const auto closedState = [&] {
        scene.SendApplicationFocus(false);
        const auto events = Events("game_closed");
        return events.empty() ? std::string() : events.back().params["state"].get<std::string>();
    };
    EXPECT_EQ(closedState(), "tap_to_start");
    scene.SendApplicationFocus(true);
    EXPECT_EQ(Events("game_closed").size(), 1u) << "regaining focus sends nothing";
    Click("TapToStartButton");
    Frames(1);
    EXPECT_EQ(closedState(), "in_game");
    GameManager::Instance->GameOver(GameResult::Fail);
    // A fail waits 1 s before its end screen, so 1.2 s is enough for the visible screen to have
    // changed.
    Seconds(1.2f);
    EXPECT_EQ(closedState(), "level_fail");
    EXPECT_EQ(Events("game_closed").back().params["LevelID"], 1);
}

TEST_F(GameFlow, LevelEndWaitsOnceAndOnlyOncePerLevel) {
    struct Row {
        GameResult result;
        float before;  // seconds after which the end screen must not be up yet
        float after;
    };
    // Settings: 1 s before the confetti, 1.5 s after it.
    for (const Row& row : {Row{GameResult::Fail, 0.9f, 1.05f}, Row{GameResult::Win, 2.4f, 2.55f}}) {
        LevelManager::Instance->CreateLevel();
        Click("TapToStartButton");
        Frames(1);
        int ended = 0;
        auto sub = GameManager::Instance->OnLevelEnded.Add([&](GameResult) { ++ended; });
        GameManager::Instance->GameOver(row.result);
        GameManager::Instance->GameOver(row.result);  // a finish and the ad manager both call it
        Seconds(row.before);
        EXPECT_NE(GameManager::State(), GameState::Endgame);
        Seconds(row.after - row.before);
        EXPECT_EQ(GameManager::State(), GameState::Endgame);
        EXPECT_EQ(ended, 1);
        // 3 s is longer than either wait, so a second sequence started by the repeated GameOver
        // would have ended by now and raised the count to 2.
        Seconds(3.0f);
        EXPECT_EQ(ended, 1) << "no stale second sequence";
        // The next row taps the start button, so the end screen has to be left first.
        GameManager::Instance->MainStateMachine->SetMenuState(game::MenuStates::StartUI);
        Frames(1);
    }
}

TEST_F(GameFlow, RestartTwiceWithinASecondRebuildsOnce) {
    Click("TapToStartButton");
    Frames(1);
    int created = 0, started = 0;
    auto a = GameManager::Instance->OnLevelCreated.Add([&] { ++created; });
    auto b = GameManager::Instance->OnLevelStarted.Add([&] { ++started; });
    ASSERT_TRUE(Click("RestartButton"));
    // Ten frames are a sixth of a second, well within the second in which another restart is
    // ignored.
    Frames(10);
    Click("RestartButton");
    Frames(1);
    EXPECT_EQ(created, 1);
    // A restart goes straight into the run: the level is created and started again without a tap
    // on the start screen.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(GameManager::State(), GameState::Ingame);
    ASSERT_EQ(Events("level_restarted").size(), 1u);
    EXPECT_EQ(Events("level_restarted")[0].params, (nlohmann::json{{"levelID", 1}}));
    Seconds(1.0f);
    Click("RestartButton");
    Frames(1);
    EXPECT_EQ(created, 2) << "allowed again a real second later";
}

TEST_F(GameFlow, TimeScaleZeroHoldsTheLevelEnd) {
    Click("TapToStartButton");
    Frames(1);
    GameManager::Instance->GameOver(GameResult::Fail);
    scene.GetClock().SetTimeScale(0.0f);
    Seconds(5.0f);
    // GameOver alone does not change the state, which stays Ingame until the waits are over. The 5
    // s of frames here add nothing to the scaled wait, so it still needs its full second after the
    // time scale is restored.
    EXPECT_EQ(GameManager::State(), GameState::Ingame);
    scene.GetClock().SetTimeScale(1.0f);
    Seconds(1.1f);
    EXPECT_EQ(GameManager::State(), GameState::Endgame);
}

TEST_F(GameFlow, AwardFlagResetsAndStateEventsFireOnEveryAssignment) {
    int changed = 0, toStart = 0;
    auto a = GameManager::OnGameStateChanged().Add([&] { ++changed; });
    auto b = GameManager::OnStateChangedToStartState().Add([&] { ++toStart; });
    GameManager::awardTaken = true;
    GameManager::SetState(GameState::Start);
    // The state is already Start, yet assigning it again must notify both events, so listeners
    // cannot take a call as proof of a change.
    GameManager::SetState(GameState::Start);
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(toStart, 2);
    LevelManager::Instance->CreateLevel();
    EXPECT_FALSE(GameManager::awardTaken);
}

}  // namespace
