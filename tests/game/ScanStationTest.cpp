/*
 * Plays the scan minigame, where swipes turn a beam and a bar fills while the beam rests on the
 * guard. The scanner's enterCount of contacts decides between filling and draining, and a full bar
 * wins, charms the guard and sends the thief to the safe and back. The tests drive this with
 * presses, swipes and waits, then read the station's state, progress and saved preferences.
 */
#include "StationFixture.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "game/collectables/GuardCollectable.h"
#include "game/minigames/MinigameScan.h"
#include "game/minigames/Scanner.h"

namespace {

namespace ids = content::TemplateIds;
using game::MinigameState;

struct ScanStation : StationFixture {
    game::MinigameScan& Scan() const { return StationAs<game::MinigameScan>(); }
    game::GuardCollectable& Guard() const {
        return *Scan().Object().GetComponentInChildren<game::GuardCollectable>(true);
    }
    float Yaw() const { return Scan().scanner->GetTransform().LocalEulerAngles().y; }
    void Play() {
        StartWith(ids::kScanStation);
        ASSERT_TRUE(RunUntilState(MinigameState::Playing, 8.0f));
        Frames(2);  // the beam's trigger meets the guard before any touch
    }
};

TEST_F(ScanStation, BarFillsWhileTheBeamIsOnTheGuardAndDrainsWhenItLeaves) {
    Play();
    game::MinigameScan& scan = Scan();
    EXPECT_EQ(scan.scanner->enterCount, 0) << "contacts before the first touch do not count";
    Press();
    Seconds(0.5f);
    const float filled = scan.Progress();
    // With the fill time of 2.5 s, half a second of contact gives about 0.2 of the bar.
    EXPECT_NEAR(filled, 0.5f / game::MinigameScan::kFillSeconds, 0.03f);

    // A swipe to the right turns the beam to higher yaw, never past its stop, and off the guard.
    const float before = Yaw();
    Swipe(300.0f, 30);
    EXPECT_GT(Yaw(), before);
    EXPECT_NEAR(Yaw(), game::MinigameScan::kMaxYaw, 1e-3f);
    // Long enough for the part filled so far to drain away completely. An empty bar stops at zero
    // and does not lose the game.
    Seconds(0.6f);
    EXPECT_EQ(scan.scanner->enterCount, 0);
    EXPECT_EQ(scan.Progress(), 0.0f);
    EXPECT_EQ(scan.State(), MinigameState::Playing);

    // Back onto him (1.5 degrees a frame): a new 2.5 s fill from where the bar is.
    Swipe(-150.0f, 15);
    // Half the earlier swipe at the same pace: 15 frames of 1.5 degrees bring the beam 22.5
    // degrees back from its stop.
    EXPECT_EQ(scan.scanner->enterCount, 1);
    EXPECT_FALSE(Guard().animator->IsInState("charm"));
    ASSERT_TRUE(RunUntilState(MinigameState::Won, game::MinigameScan::kFillSeconds + 0.1f));
    EXPECT_LT(*scan.TimeLeft(), game::MinigameScan::kTimeLimit);
    Frames(2);
    EXPECT_TRUE(Guard().animator->IsInState("charm")) << "a full bar charms him";
    EXPECT_FALSE(scan.scanner->Object().ActiveSelf());

    // The thief walks to the safe and back, then the run goes on.
    game::Character& thief = *Player().characters[1];
    const float home = thief.GetTransform().Position().z;
    Seconds(0.75f);
    EXPECT_NEAR(thief.GetTransform().Position().z, scan.thiefStopPoint->Position().z, 0.05f);
    ASSERT_TRUE(RunUntilState(MinigameState::Done, 4.0f));
    EXPECT_NEAR(thief.GetTransform().Position().z - Player().GetTransform().Position().z,
                home - Player().GetTransform().Position().z, 0.5f);
    EXPECT_TRUE(Movement().IsMoving);
    // The default of -1 tells a stored index of 0 from nothing stored.
    EXPECT_EQ(services->Prefs().GetInt("LastAwardIndex", -1), 0);
}

// A guard with two volumes: after the first touch both leave; the count stays at 0, not -1.
TEST_F(ScanStation, ContactsNeverCountBelowNothing) {
    StartWith(ids::kScanStation);
    // Added only after the level has started, because the guard is looked up inside the station.
    auto& extra = Guard().Object().AddComponent<engine::BoxCollider>();
    extra.SetTrigger(true);
    extra.SetSize({0.8f, 1.0f, 0.6f});
    extra.SetCenter({0.0f, 1.5f, 0.0f});
    ASSERT_TRUE(RunUntilState(MinigameState::Playing, 8.0f));
    Frames(2);
    Press();
    Seconds(0.3f);
    Swipe(300.0f, 30);
    Seconds(0.6f);
    game::MinigameScan& scan = Scan();
    EXPECT_EQ(scan.scanner->enterCount, 0);
    EXPECT_EQ(scan.Progress(), 0.0f) << "off the guard the bar drains";
    // Longer than a whole fill, so a bar that still rose off the guard would have won by now.
    Seconds(3.0f);
    EXPECT_EQ(scan.State(), MinigameState::Playing);
    EXPECT_EQ(scan.Progress(), 0.0f);
}

TEST(ScanStationHint, ShowsInTheFirstPlaysWhenSwitchedOn) {
    struct Case {
        bool active;
        int plays;
        bool shownInSecondPlay;
        int counted;
    };
    // With one play allowed the hint is gone in the second; with two it shows in both. The count
    // rises only for plays that showed it, so it stays 0 when switched off.
    for (const Case c : {Case{true, 1, false, 1}, Case{true, 2, true, 2}, Case{false, 1, false, 0}}) {
        SCOPED_TRACE(testing::Message() << "active " << c.active << ", plays " << c.plays);
        // A fixture made by hand gives each case a fresh game. It needs a TestBody to be
        // instantiable, and gtest does not call SetUp for it, so its constructor must do all the
        // preparation.
        struct Run : ScanStation {
            void TestBody() override {}
        } t;
        t.services->Remote().Set("scan_to_distract_active", c.active);
        t.services->Remote().Set("scan_to_distract_level", c.plays);
        t.Play();
        EXPECT_EQ(t.Scan().scanToDistract->ActiveSelf(), c.active);
        // The restart keeps the same preferences, which is how the second play knows of the first.
        game::LevelManager::Instance->Restart();
        ASSERT_TRUE(t.RunUntilState(MinigameState::Playing, 8.0f));
        EXPECT_EQ(t.Scan().scanToDistract->ActiveSelf(), c.shownInSecondPlay);
        EXPECT_EQ(game::MinigameScan::ScanMinigamePlayedCount(t.services->Prefs()), c.counted);
    }
}

}  // namespace
