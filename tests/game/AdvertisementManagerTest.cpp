/*
 * Runs the game scene with scripted ads and checks when interstitials appear, what rewarded
 * requests report and whether the banner loads. Stored values and remote settings are written
 * before the build, ads are scripted after it, and frames are then run so that results can arrive.
 * Interstitial pacing rests on two pieces of state, a counter of play time and a stored flag that
 * a passed-over chance sets and a shown ad clears; rewarded ads reset both.
 */
#include "GameFixture.h"

#include "engine/services/RecordingAdService.h"
#include "game/ads/AdvertisementManager.h"
#include "game/flow/GameManager.h"

#include <optional>

namespace {

using game::ADType;
using game::AdvertisementManager;

// The RunnerGame scene with the ad manager on scripted ads, at a chosen level.
struct AdsFixture : GameFixture {
    // Bound once, to the services the fixture starts with. The cast throws if their ad service is
    // not the recording one, so a wrong setup fails at once.
    engine::RecordingAdService& ads = dynamic_cast<engine::RecordingAdService&>(services->Ads());

    // The stored level is zero-based, so level 4 is saved as 3, and it has to be stored before
    // Build(). The two frames give the ad SDK time to come up; without them a request is turned
    // down.
    void BuildAtLevel(int levelNumber) {
        for (int id = 1; id <= 31; ++id) WriteLevel(id);
        services->Prefs().SetInt("Level", levelNumber - 1);
        Build();
        Frames(2);
    }
    // Valid only once the scene has been built, since Instance is dereferenced unchecked.
    AdvertisementManager& Manager() { return *AdvertisementManager::Instance; }
    int InterActivated() { return services->Prefs().GetInt(AdvertisementManager::INTER_ACTIVATED, 0); }
};

struct PacingCase {
    const char* name;
    int level;
    float playSeconds;
    int interActivated;
    bool ready;
    nlohmann::json remote;  // overrides
    ADType type;
    // Being told true does not mean an ad was shown: a chance that only sets the flag reports true
    // as well, with shown at 0.
    std::optional<bool> reported;  // what hasInterstitial hears
    int shown;
    int interActivatedAfter;
};

class InterstitialPacing : public AdsFixture, public testing::WithParamInterface<PacingCase> {};

TEST_P(InterstitialPacing, ShowsWhenTheSwitchesTheLevelAndTheTimeOutAllow) {
    const PacingCase& c = GetParam();
    // Overrides and the flag go in before the build, so the manager starts up with them in place.
    // Play time comes after it, because the counter runs with the scene.
    for (const auto& [key, value] : c.remote.items()) services->Remote().Set(key, value);
    services->Prefs().SetInt(AdvertisementManager::INTER_ACTIVATED, c.interActivated);
    BuildAtLevel(c.level);
    ads.SetInterstitialReady(c.ready);
    Seconds(c.playSeconds);

    std::optional<bool> reported;
    Manager().ShowInter(c.type, [&reported](bool ready) { reported = ready; });
    Frames(2);
    EXPECT_EQ(reported, c.reported);
    EXPECT_EQ(ads.InterstitialsShown(), c.shown);
    EXPECT_EQ(InterActivated(), c.interActivatedAfter);
}

// An explicit empty object, so that the loop over the overrides has nothing to visit.
const nlohmann::json kNone = nlohmann::json::object();

// Without overrides level 3 is refused and level 4 served. There, 5 seconds of play are too few:
// the first chance only turns the flag from 0 to 1, and a chance that finds it at 1 shows the ad
// and puts it back to 0. After 31 seconds the flag no longer matters. A refused or unready request
// reports false and leaves the flag alone. The names become part of the test names, so they must
// be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Table, InterstitialPacing,
    testing::Values(
        PacingCase{"LevelThreeNeverShows", 3, 40.0f, 1, true, kNone, ADType::AfterBoxOpened, false, 0, 1},
        PacingCase{"FirstChanceBeforeTheTimeOutArms", 4, 5.0f, 0, true, kNone, ADType::AfterBoxOpened, true,
                   0, 1},
        PacingCase{"ArmedChanceShows", 4, 5.0f, 1, true, kNone, ADType::AfterBoxOpened, true, 1, 0},
        PacingCase{"AfterTheTimeOutEveryChanceShows", 4, 31.0f, 0, true, kNone, ADType::AfterContinue, true,
                   1, 0},
        PacingCase{"TimeOutFromTheRemote",
                   4,
                   11.0f,
                   0,
                   true,
                   {{"inter_time_out", 10}},
                   ADType::AfterBoxOpened,
                   true,
                   1,
                   0},
        PacingCase{"NotReadyShowsNothing", 4, 31.0f, 1, false, kNone, ADType::AfterBoxOpened, false, 0, 1},
        PacingCase{
            "SwitchedOff", 9, 40.0f, 1, true, {{"inter_active", false}}, ADType::AfterContinue, false, 0, 1},
        PacingCase{"AfterContinueOnlyKeepsBoxEndsQuiet",
                   9,
                   40.0f,
                   1,
                   true,
                   {{"inter_after_continue", true}},
                   ADType::AfterBoxOpened,
                   false,
                   0,
                   1},
        PacingCase{"StartingLevelFromTheRemote",
                   1,
                   31.0f,
                   0,
                   true,
                   {{"inter_starting_level", 0}},
                   ADType::AfterContinue,
                   true,
                   1,
                   0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsFixture, TheTimeOutCounterStandsStillWhileTimeDoes) {
    BuildAtLevel(4);
    Seconds(3.0f);
    const float counted = Manager().interCounter;
    // The wide tolerance allows for a counter that moves in steps of a second and may be one step
    // off.
    EXPECT_NEAR(counted, 3.0f, 1.0f);
    scene.GetClock().SetTimeScale(0.0f);
    // Long enough to pass the time-out if the counter ran on real time instead of the scaled
    // clock.
    Seconds(40.0f);
    EXPECT_EQ(Manager().interCounter, counted);
    EXPECT_FALSE(Manager().HasPassedTimeOut());
}

TEST_F(AdsFixture, AnUnansweredBoxEndInterstitialEndsTheLevelOnlyOnce) {
    BuildAtLevel(4);
    int ended = 0;
    // Level 4 with the flag unset makes the first request below a passed-over chance and the
    // second a shown ad. Each of them would move the game on, so a count of 1 shows that the
    // second attempt is ignored.
    auto sub = game::GameManager::Instance->OnLevelEnded.Add([&ended](game::GameResult) { ++ended; });
    game::GameManager::Instance->GameOver(game::GameResult::Win);
    // Passed over: the manager moves the game on itself; shown: its closing does.
    Manager().ShowInter(ADType::AfterBoxOpened);
    Manager().ShowInter(ADType::AfterBoxOpened);
    Frames(3);
    EXPECT_EQ(ads.InterstitialsShown(), 1);
    EXPECT_EQ(ended, 1);
}

struct RewardedCase {
    const char* name;
    std::optional<engine::RewardedResult> outcome;  // none: no ad available
    // Empty means the callback is not called at all, which differs from being told false.
    std::optional<bool> hasRewarded;
    const char* called;  // which of the button's callbacks ran
    int anyCompleted;
};

class RewardedResults : public AdsFixture, public testing::WithParamInterface<RewardedCase> {};

TEST_P(RewardedResults, CallOnlyTheCallbackOfTheResult) {
    const RewardedCase& c = GetParam();
    BuildAtLevel(2);
    Seconds(2.0f);
    // Set to 1, with 2 seconds already counted, so that the reset of both can be seen afterwards.
    services->Prefs().SetInt(AdvertisementManager::INTER_ACTIVATED, 1);
    ads.SetRewardedAvailable(c.outcome.has_value());
    if (c.outcome) ads.SetNextRewardedResult(*c.outcome);
    int anyCompleted = 0;
    auto sub = AdvertisementManager::OnAnyRewardedCompleted().Add([&anyCompleted] { ++anyCompleted; });
    // Callbacks append their name, so a second call or a wrong one shows up in the text as well as
    // a missing one.
    std::string called;
    std::optional<bool> has;
    Manager().ShowRewarded(
        "dynamic_rewarded", nullptr, [&called] { called += "finished"; }, [&called] { called += "skipped"; },
        [&called] { called += "failed"; }, [&has](bool available) { has = available; });
    scene.GetClock().SetTimeScale(0.0f);  // as the ad network's screen leaves it
    Frames(2);
    EXPECT_EQ(has, c.hasRewarded);
    EXPECT_EQ(called, c.called);
    EXPECT_EQ(anyCompleted, c.anyCompleted);
    EXPECT_FALSE(Manager().RewardedPending());
    // With no ad there is nothing to reset. Otherwise the time scale returns to 1 and the pacing
    // starts over whatever the result, so a skipped or failed rewarded ad also delays the next
    // interstitial.
    if (c.outcome) {
        EXPECT_EQ(scene.GetClock().TimeScale(), 1.0f);
        EXPECT_EQ(InterActivated(), 0);
        EXPECT_LE(Manager().interCounter, 1.0f);  // the running second may end at once
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RewardedResults,
    testing::Values(RewardedCase{"Finished", engine::RewardedResult::Finished, true, "finished", 1},
                    RewardedCase{"Skipped", engine::RewardedResult::Skipped, true, "skipped", 0},
                    RewardedCase{"Failed", engine::RewardedResult::Failed, true, "failed", 0},
                    RewardedCase{"NoneAvailable", std::nullopt, std::nullopt, "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The ignored request gets no answer at all: neither its reward callback nor its availability
// callback runs, so a caller can't wait for one.
TEST_F(AdsFixture, ASecondRewardedRequestWhileOneIsOnScreenIsIgnored) {
    BuildAtLevel(2);
    int first = 0, second = 0;
    bool secondHeard = false;
    Manager().ShowRewarded("upgrade_button_clicked", nullptr, [&first] { ++first; }, {}, {});
    Manager().ShowRewarded(
        "upgrade_button_clicked", nullptr, [&second] { ++second; }, {}, {},
        [&secondHeard](bool) { secondHeard = true; });
    Frames(2);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(secondHeard);
    EXPECT_EQ(ads.RewardedShown(), 1);

    // The next request after the result is served again.
    Manager().ShowRewarded("upgrade_button_clicked", nullptr, [&second] { ++second; }, {}, {});
    Frames(2);
    EXPECT_EQ(second, 1);
}

// No frame runs between Build() and the request, so the SDK is not up yet. The request is told
// false and is not kept for later: the SDK is up two frames on, and still no reward is given.
TEST_F(AdsFixture, BeforeTheSdkIsUpARequestHearsNo) {
    WriteLevel(1);
    Build();
    std::optional<bool> has;
    bool called = false;
    Manager().ShowRewarded(
        "skiplevel_button_clicked", nullptr, [&called] { called = true; }, {}, {},
        [&has](bool available) { has = available; });
    Frames(2);
    EXPECT_EQ(has, false);
    EXPECT_FALSE(called);
    EXPECT_TRUE(Manager().IsSdkInitialized);
}

TEST_F(AdsFixture, TheBannerLoadsOnlyWhenSwitchedOn) {
    for (const bool on : {true, false}) {
        // Each round needs its own services and scene, because the switch has to be set before the
        // game is built. The fixture's ads member still refers to the first set, so the check
        // below goes through services->Ads().
        services = engine::Services::Recording();
        services->Remote().Set("BannerToggle", on);
        host.reset();
        engine::Scene fresh{7};
        services->Attach(fresh);
        host::GameOptions options;
        options.levelsDir = levelsDir;
        WriteLevel(1);
        host::GameSetup setup{options, fresh, *services};
        auto game = content::BuildRunnerGame(setup);
        for (int i = 0; i < 3; ++i) fresh.Frame(1.0f / 60.0f);
        EXPECT_EQ(services->Ads().BannerShown(), on);
        EXPECT_EQ(AdvertisementManager::Instance->bannerLoaded, on);
        // The game goes first, while its scene and services are still there, and the services are
        // detached before the scene ends with this round.
        game.reset();
        services->Detach(fresh);
    }
}

}  // namespace
