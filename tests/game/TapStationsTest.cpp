/*
 * Plays the tap-tap and tap-hold stations from the approach to the award. A test starts the level
 * with one station, waits for its Playing state, then steers it with taps or holds and compares
 * motion, progress and state. The tests that win hand the station to a shared check, which waits
 * for Done and looks at what the win left behind: the run, the prize, the timer, the award and the
 * praise word. Waits are chosen around the stations' own delays, so changing one of those delays
 * means changing the waits too.
 */
#include "StationFixture.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/device/FeedbackTexts.h"
#include "game/flow/GameManager.h"
#include "game/minigames/MinigameTapHold.h"
#include "game/minigames/MinigameTapTap.h"
#include "game/player/ThiefCharacter.h"
#include "game/screens/GameplayState.h"

#include <algorithm>

namespace {

namespace ids = content::TemplateIds;
using game::MinigameState;

struct TapStations : StationFixture {
    // The default of -1 keeps "no award yet" apart from index 0, the first award.
    int AwardIndex() { return services->Prefs().GetInt("LastAwardIndex", -1); }
    bool ThiefWears(const std::string& id) const {
        // The thief is the second character; the static cast depends on that order and is not
        // checked at run time.
        const auto& thief = static_cast<const game::ThiefCharacter&>(*Player().characters[1]);
        return std::any_of(thief.awards.begin(), thief.awards.end(),
                           [&](const game::ThiefAward& a) { return a.id == id && a.award->ActiveSelf(); });
    }
    // What every won station leaves: the run going on, the prize faded, a praise word, the award worn.
    void ExpectTheRunResumedWithTheAward(game::Minigame& station) {
        // Called in the Won state; the station has 4 seconds to finish its closing steps and reach
        // Done.
        ASSERT_TRUE(RunUntilState(MinigameState::Done, 4.0f));
        EXPECT_TRUE(Movement().IsMoving);
        EXPECT_TRUE(Movement().IsRotating);
        EXPECT_EQ(station.boxRenderers.front()->material, station.boxFadedMaterial);
        EXPECT_FALSE(game::GameManager::Instance->currentTimer->timer->ActiveSelf());
        EXPECT_EQ(AwardIndex(), 0);
        EXPECT_TRUE(game::GameManager::awardTaken);
        EXPECT_TRUE(ThiefWears("pearlgirl"));
        // The moving flags could be set while the couple stands still, so the position is compared
        // too: more than 5 units in a second.
        const float z = Player().GetTransform().Position().z;
        Seconds(1.0f);
        EXPECT_GT(Player().GetTransform().Position().z, z + 5.0f);
        const engine::Text& word = *game::FeedbackTexts::instance->fbText;
        EXPECT_FALSE(word.text.empty());
        // Still visible a second after Done, so the word must not have faded out by then.
        EXPECT_GT(word.Alpha(), 0.0f);
        EXPECT_EQ(game::GameManager::State(), game::GameState::Ingame);
    }
};

TEST_F(TapStations, TapTapStepsATwelfthPerTapAndDriftsBackAfterAPause) {
    StartWith(ids::kTapTapStation);
    ASSERT_TRUE(RunUntilState(MinigameState::Playing, 8.0f));
    auto& station = StationAs<game::MinigameTapTap>();
    // Twelve steps fill the way to the threshold, so each counted tap adds a twelfth.
    const float step = station.reachThreshold / 12.0f;
    Tap();
    Tap();  // while the first step still runs: ignored
    // Long enough for the first step to finish, yet well under the second after which the hook
    // drifts back.
    Seconds(0.3f);
    EXPECT_NEAR(station.MotionTime(), step, 1e-5f);
    Press();
    // Longer than the drift delay, which shows that the delay is counted from the release and not
    // from the press.
    Seconds(1.5f);
    EXPECT_NEAR(station.MotionTime(), 2 * step, 1e-5f) << "a finger held down does not drift back";
    Release();
    Seconds(0.9f);
    EXPECT_NEAR(station.MotionTime(), 2 * step, 1e-5f);
    // 0.9 + 0.7 = 1.6 s since the release: past the one-second delay, with time left for the way
    // back from two steps.
    Seconds(0.7f);
    EXPECT_EQ(station.MotionTime(), 0.0f) << "a second after the release the hook drifts back";
    // After the drift the count starts again at zero, so one tap gives one step, not three.
    Tap();
    Seconds(0.2f);
    EXPECT_NEAR(station.MotionTime(), step, 1e-5f);
    EXPECT_EQ(station.State(), MinigameState::Playing);
}

TEST_F(TapStations, TapTapWonAtTheLastMomentGivesTheAwardAndTheRunGoesOn) {
    StartWith(ids::kTapTapStation);
    ASSERT_TRUE(RunUntilState(MinigameState::Playing, 8.0f));
    auto& station = StationAs<game::MinigameTapTap>();
    Tap();
    const float firstTap = Now();

    for (int tap = 2; tap <= 12; ++tap) {
        ASSERT_EQ(station.State(), MinigameState::Playing) << "tap " << tap;
        // Tap times are measured from the first tap, so frame rounding does not add up: tap 2
        // falls at 0.4 s and tap 12 at 4.4 s. The 0.4 s gap lets a step finish, as a tap during a
        // step is ignored, and stays below the drift delay.
        RunUntil([&] { return Now() >= firstTap + 0.4f * static_cast<float>(tap - 1); }, 1.0f);
        if (tap == 12) {
            EXPECT_NEAR(station.MotionTime(), station.reachThreshold * 11.0f / 12.0f, 1e-4f);
            EXPECT_EQ(station.State(), MinigameState::Playing) << "eleven steps fall short";
        }
        Tap();
    }
    // Enough for the last step to finish, but short enough to find the station still in Won,
    // before Done.
    Seconds(0.15f);
    EXPECT_EQ(station.State(), MinigameState::Won) << "the twelfth step reaches the glass";
    EXPECT_LT(Now() - firstTap, game::MinigameTapTap::kTimeLimit);
    EXPECT_FALSE(game::GameplayState::Instance->taptapCanvas->ActiveSelf());
    EXPECT_TRUE(station.glass->Parent() == station.ikParent) << "the hook lifts the glass away";
    ExpectTheRunResumedWithTheAward(station);
}

TEST_F(TapStations, TapHoldOpensOnlyForAReleaseInsideTheWindow) {
    StartWith(ids::kTapHoldStation);
    ASSERT_TRUE(RunUntilState(MinigameState::Playing, 8.0f));
    auto& station = StationAs<game::MinigameTapHold>();
    // Holds until the bar reaches the value and then lets go. Progress moves in frame steps, so
    // the release comes slightly above the value, never below it.
    const auto holdUntil = [&](float value) {
        Press();
        ASSERT_TRUE(RunUntil([&] { return station.Progress() >= value; }, 3.0f));
        Release();
    };
    holdUntil(0.3f);
    EXPECT_EQ(station.State(), MinigameState::Playing) << "too early";
    Seconds(0.6f);
    EXPECT_EQ(station.Progress(), 0.0f) << "the dial turns back";

    holdUntil(0.999f);
    EXPECT_EQ(station.State(), MinigameState::Playing) << "held past the window";
    // Catches the dial part way back: a full return would read 0 and no return at all would stay
    // near 1.
    Seconds(0.2f);
    const float turningBack = station.Progress();
    EXPECT_GT(turningBack, 0.0f);
    EXPECT_LT(turningBack, 1.0f);

    // A press during the turn back starts a new hold from where the bar is.
    Press();
    // The factor of 0.9 allows for a little turning back around the press; a hold that restarted
    // from zero would fail.
    EXPECT_GE(station.Progress(), turningBack * 0.9f);
    // Aims just inside the window, 0.05 above its lower edge, so that a frame's overshoot does not
    // carry the bar past the top.
    ASSERT_TRUE(RunUntil([&] { return station.Progress() >= station.sliderValMin + 0.05f; }, 3.0f));
    Release();
    EXPECT_EQ(station.State(), MinigameState::Won);
    EXPECT_FALSE(game::GameplayState::Instance->tapHoldCanvas->ActiveSelf());
    EXPECT_EQ(AwardIndex(), 0) << "the award is taken when the safe opens";
    ExpectTheRunResumedWithTheAward(station);
}

}  // namespace
