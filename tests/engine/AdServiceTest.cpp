/*
 * Checks two ad services through the calls a game makes: start with unit ids, show an ad, advance
 * it with Update, then read the result. The house service runs from a table in which each case
 * sets when the card's button is pressed and how long time runs. The recording service is given
 * its outcome beforehand and closes the ad at the next Update. Impressions are reported on another
 * thread, so both tests wait for them before they end.
 */
#include "engine/services/HouseAdService.h"
#include "engine/services/RecordingAdService.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>

namespace {

using engine::AdFormat;
using engine::RewardedResult;

struct HouseCase {
    const char* name;
    AdFormat format;
    float pressAfter;  // seconds of real time before the card's button is pressed; < 0: never
    float runFor;
    // Stays empty when no result may arrive: the rewarded ad is still playing, or the case shows
    // an interstitial, which has no such result.
    std::optional<RewardedResult> rewarded;  // the rewarded ad's result
    bool closed;                             // the ad left the screen
};

class HouseAds : public testing::TestWithParam<HouseCase> {};

// The house card counts down in real time; its one button skips a rewarded ad, or
// closes an interstitial once the countdown is over.
TEST_P(HouseAds, TheCardsButtonAndCountdownDecideTheResult) {
    const HouseCase& c = GetParam();
    engine::HouseAdService ads;
    ads.Start({{"rw"}, {"in"}, {}});
    std::optional<RewardedResult> result;
    bool interstitialClosed = false;
    if (c.format == AdFormat::Rewarded) {
        ASSERT_TRUE(ads.ShowRewarded("test", [&result](RewardedResult r) { result = r; }));
    } else {
        ASSERT_TRUE(ads.ShowInterstitial("test", [&interstitialClosed] { interstitialClosed = true; }));
    }
    // The first ad is still up, so this call must be refused, and the refusal must leave that ad's
    // result and callback as they were.
    EXPECT_FALSE(ads.ShowRewarded("other", {})) << "one ad at a time";
    const float step = 0.1f;
    bool pressed = false;
    for (float t = 0.0f; t < c.runFor; t += step) {
        // The button is pressed once at most, so a press that comes too early is not repeated and
        // cannot close the card later in the run.
        if (!pressed && c.pressAfter >= 0.0f && t >= c.pressAfter) {
            ads.PressCardButton();
            pressed = true;
        }
        ads.Update(step);
    }
    EXPECT_EQ(result, c.rewarded);
    EXPECT_EQ(ads.Shown().has_value(), !c.closed);
    if (c.format == AdFormat::Interstitial) {
        EXPECT_EQ(interstitialClosed, c.closed);
    }
    ads.WaitForImpressions();
}

// The last argument turns each case's name into the test's name, so names must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, HouseAds,
    testing::Values(
        HouseCase{"RewardedWatchedToTheEnd", AdFormat::Rewarded, -1.0f, 5.5f, RewardedResult::Finished, true},
        HouseCase{"RewardedSkipped", AdFormat::Rewarded, 1.0f, 5.5f, RewardedResult::Skipped, true},
        HouseCase{"RewardedStillPlaying", AdFormat::Rewarded, -1.0f, 4.0f, std::nullopt, false},
        HouseCase{"InterstitialWaitsForItsCloseButton", AdFormat::Interstitial, -1.0f, 10.0f, std::nullopt,
                  false},
        HouseCase{"InterstitialCannotBeClosedEarly", AdFormat::Interstitial, 1.0f, 2.5f, std::nullopt, false},
        HouseCase{"InterstitialClosedAfterItsCountdown", AdFormat::Interstitial, 3.5f, 4.0f, std::nullopt,
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecordingAds, CloseInTheNextFrameWithTheScriptedOutcomeAndReportImpressionsOffThread) {
    engine::RecordingAdService ads;
    ads.Start({{"rw"}, {"in"}, {"bn"}});
    std::vector<std::string> initialised;
    auto sub =
        ads.OnInitialized.Add([&initialised](const std::string& unit) { initialised.push_back(unit); });
    // Atomic because the handler runs on another thread while this one owns the counter.
    std::atomic<int> impressions = 0;
    ads.AddImpressionHandler(
        [&impressions](const std::string&, const engine::AdImpression&) { ++impressions; });
    ads.Update(0.0f);
    // The units report in the order rewarded, banner, interstitial, which is not the order they
    // were passed to Start.
    EXPECT_EQ(initialised, (std::vector<std::string>{"rw", "bn", "in"}));

    std::vector<RewardedResult> results;
    for (const RewardedResult next :
         {RewardedResult::Skipped, RewardedResult::Failed, RewardedResult::Finished}) {
        ads.SetNextRewardedResult(next);
        ads.ShowRewarded("test", [&results](RewardedResult r) { results.push_back(r); });
        // By the third round two results are in, so a callback made inside the show call would
        // bring the count to three.
        EXPECT_TRUE(results.size() < 3 && ads.Shown()) << "never inside the show call";
        ads.Update(0.0f);
    }
    EXPECT_EQ(results, (std::vector<RewardedResult>{RewardedResult::Skipped, RewardedResult::Failed,
                                                    RewardedResult::Finished}));
    // Three ads were asked for, but only the skipped and the finished one count as shown; the
    // impressions below follow the same rule.
    EXPECT_EQ(ads.RewardedShown(), 2) << "a failed ad was never watched";
    ads.WaitForImpressions();
    EXPECT_EQ(impressions, 2);
}

}  // namespace
