/*
 * Plays the same three scenarios on the tap, hold and scan stations. A station goes from Ready to
 * Entering when the couple reaches its start volume, to Playing once they stand at the stop line,
 * and to Failed when its time runs out. The countdown begins with the first touch and not with
 * Playing. The table of kinds holds what differs between the stations, so a test body reads its
 * expectations from the parameter. Each test starts a level with one station and then advances the
 * game by state or by seconds.
 */
#include "StationFixture.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "game/collectables/GuardCollectable.h"
#include "game/flow/GameManager.h"
#include "game/screens/EndUI.h"
#include "game/screens/GameplayState.h"
#include "game/screens/MainStateMachine.h"

namespace {

namespace ids = content::TemplateIds;
using game::MinigameState;

struct Kind {
    const char* name;
    int templateId;
    // In seconds, counted from the first touch.
    float timeLimit;
    bool guardCharmedAtStart;  // the scan charms him only when it is won
    // Decides which stop point sets the z at which the couple halts: beauty's if true, otherwise
    // the thief's.
    bool stopsOnBeautysPoint;
    // A function and not the canvas itself, because the table is filled before any game state
    // exists.
    engine::SceneObject* (*overlay)(const game::GameplayState&);
    // After the first touch (just made), what a losing player does.
    void (*miss)(StationFixture&);
};

void LetGo(StationFixture& t) {
    t.Release();
}
// The scan's first touch fills the bar: the beam must leave the guard.
void SwipeOffTheGuard(StationFixture& t) {
    t.Swipe(300.0f, 30);
    t.Release();
}

const Kind kKinds[] = {
    {"taptap", ids::kTapTapStation, 5.0f, true, false,
     [](const game::GameplayState& s) { return s.taptapCanvas; }, LetGo},
    {"taphold", ids::kTapHoldStation, 6.0f, true, false,
     [](const game::GameplayState& s) { return s.tapHoldCanvas; }, LetGo},
    {"scan", ids::kScanStation, 5.0f, false, true, [](const game::GameplayState& s) { return s.scanCanvas; },
     SwipeOffTheGuard},
};

struct Stations : StationFixture, testing::WithParamInterface<Kind> {
    engine::SceneObject& Overlay() const { return *GetParam().overlay(*game::GameplayState::Instance); }
    game::GuardCollectable& Guard() const {
        return *Station().Object().GetComponentInChildren<game::GuardCollectable>(true);
    }
};

TEST_P(Stations, StopTheCoupleAtTheStopLineAndWaitForTheFirstTouch) {
    StartWith(GetParam().templateId);
    game::Minigame& station = Station();
    EXPECT_EQ(station.State(), MinigameState::Ready);
    ASSERT_TRUE(RunUntilState(MinigameState::Entering, 5.0f)) << "the couple reaches the start volume";
    EXPECT_FALSE(station.startCollider->Enabled());
    EXPECT_FALSE(Movement().IsRotating);
    EXPECT_FALSE(Overlay().ActiveSelf()) << "the overlay waits for the entry";
    ASSERT_TRUE(RunUntilState(MinigameState::Playing, 2.0f));

    const auto* stopLine = GetParam().stopsOnBeautysPoint ? station.beautyStopPoint : station.thiefStopPoint;
    EXPECT_FALSE(Movement().IsMoving);
    EXPECT_NEAR(Player().GetTransform().Position().z, stopLine->Position().z, 1e-3f);
    // Index 1 is the thief and index 0 is beauty. Each must stand at the x of their own stop
    // point, while z is checked once for the couple as a whole.
    EXPECT_NEAR(Player().characters[1]->GetTransform().Position().x, station.thiefStopPoint->Position().x,
                1e-3f);
    EXPECT_NEAR(Player().characters[0]->GetTransform().Position().x, station.beautyStopPoint->Position().x,
                1e-3f);
    EXPECT_FALSE(Player().rings[0]->ActiveSelf());
    EXPECT_TRUE(Overlay().ActiveSelf());
    EXPECT_EQ(Guard().animator->IsInState("charm"), GetParam().guardCharmedAtStart);

    // Nobody touches: no countdown, the couple just waits.
    const float stoppedAt = Player().GetTransform().Position().z;
    // Three seconds longer than the limit: a countdown that began on entry would have failed the
    // station by now.
    Seconds(GetParam().timeLimit + 3.0f);
    EXPECT_EQ(station.State(), MinigameState::Playing);
    EXPECT_FALSE(station.TimeLeft());
    EXPECT_EQ(game::GameManager::State(), game::GameState::Ingame);
    EXPECT_FLOAT_EQ(Player().GetTransform().Position().z, stoppedAt);
}

TEST_P(Stations, RunOutOfTimeFromTheFirstTouchAndEndTheLevelBusted) {
    StartWith(GetParam().templateId);
    ASSERT_TRUE(RunUntilState(MinigameState::Playing, 8.0f));
    game::Minigame& station = Station();
    Press();
    // Taken right after the press, so the time until Failed can be compared with the full limit.
    const float firstTouch = Now();
    ASSERT_TRUE(station.TimeLeft());
    EXPECT_NEAR(*station.TimeLeft(), GetParam().timeLimit, 0.05f);
    EXPECT_TRUE(game::GameManager::Instance->currentTimer->timer->ActiveSelf());
    GetParam().miss(*this);

    // The small margin bounds the wait; the check below is stricter and also catches a countdown
    // that ends too early.
    ASSERT_TRUE(RunUntilState(MinigameState::Failed, GetParam().timeLimit + 0.2f));
    EXPECT_NEAR(Now() - firstTouch, GetParam().timeLimit, 0.05f);
    EXPECT_TRUE(Guard().hitGun->ActiveSelf()) << "the guard draws";
    EXPECT_FALSE(Overlay().ActiveSelf());
    EXPECT_FALSE(game::EndUI::isBusted) << "the level ends 0.7 s after the guard draws";

    // Just past the 0.7 s delay, so the busted flag must be set by now.
    Seconds(0.75f);
    EXPECT_TRUE(game::EndUI::isBusted);
    EXPECT_EQ(game::GameManager::Instance->result, game::GameResult::Fail);
    Seconds(1.5f);
    EXPECT_EQ(game::GameManager::Instance->MainStateMachine->GetState(), "level_fail");
    // The couple still stands in the start volume: it stays off, and the station does not start again.
    EXPECT_FALSE(Movement().IsMoving);
    EXPECT_FALSE(station.startCollider->Enabled());
    EXPECT_EQ(station.State(), MinigameState::Failed);
}

TEST_P(Stations, CloseTheirOverlayAndStartOverWhenTheLevelIsBuiltAgain) {
    StartWith(GetParam().templateId);
    ASSERT_TRUE(RunUntilState(MinigameState::Playing, 8.0f));
    // Starts the countdown, so that the restart has one to cancel.
    Tap();
    game::LevelManager::Instance->Restart();
    Frames(1);
    // Looked up again because the level has been rebuilt since the first run.
    game::Minigame& station = Station();
    EXPECT_EQ(station.State(), MinigameState::Ready);
    EXPECT_FALSE(Overlay().ActiveSelf());
    EXPECT_TRUE(station.startCollider->Enabled());
    EXPECT_FALSE(station.TimeLeft());
    EXPECT_FALSE(game::GameManager::Instance->currentTimer->timer->ActiveSelf());
    ASSERT_TRUE(RunUntilState(MinigameState::Playing, 8.0f)) << "the restarted run plays it again";
    // No touch is made in the second run, so only a countdown left over from the first could fail
    // the station here.
    Seconds(GetParam().timeLimit + 1.0f);
    EXPECT_EQ(station.State(), MinigameState::Playing) << "the old countdown is gone";
}

INSTANTIATE_TEST_SUITE_P(Kinds, Stations, testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<Kind>& info) {
                             // The name becomes part of the test name, so GoogleTest needs it to
                             // be unique and made of letters, digits or underscores.
                             return std::string(info.param.name);
                         });

}  // namespace
