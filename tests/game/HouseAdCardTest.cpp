#include "GameFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdvertisementManager.h"
#include "game/ads/HouseAdCard.h"
#include "game/core/InputManager.h"

namespace {

// The RunnerGame scene on the desktop's own ads, as offscreen and windowed runs have them.
struct HouseAdsFixture : GameFixture {
    std::filesystem::path dataDir = levelsDir / "data";

    void BuildWithHouseAds() {
        std::filesystem::create_directories(dataDir);
        services = engine::Services::Desktop(dataDir, {}, nullptr, true);
        services->Remote().Set("inter_starting_level", 0);
        services->Remote().Set("inter_time_out", 0);
        WriteLevel(1);
        Build();
        Frames(2);
    }
    game::HouseAdCard& Card() { return *scene.FindObjectsOfType<game::HouseAdCard>().front(); }
};

// While the card is up the game stands still and hears no touches; the interstitial's
// close button comes only after its countdown, and closing gives the game back.
TEST_F(HouseAdsFixture, TheCardCoversTheGameUntilItsCloseButtonIsPressed) {
    BuildWithHouseAds();
    game::AdvertisementManager::Instance->ShowInter(game::ADType::AfterContinue);
    Frames(1);
    game::HouseAdCard& card = Card();
    ASSERT_TRUE(card.card->ActiveInHierarchy());
    EXPECT_EQ(scene.GetClock().TimeScale(), 0.0f);
    EXPECT_FALSE(game::InputManager::InputEnabled);
    EXPECT_FALSE(card.closeButton->Object().ActiveSelf());
    EXPECT_FALSE(card.skipButton->Object().ActiveSelf());
    EXPECT_EQ(card.countdown->text, "3");

    const float gameTime = scene.GetClock().Time();
    Seconds(3.1f);  // real time runs on; game time does not
    EXPECT_EQ(scene.GetClock().Time(), gameTime);
    ASSERT_TRUE(card.closeButton->Object().ActiveSelf());
    ASSERT_TRUE(host->ClickWidget("HouseAdCloseButton"));
    Frames(2);
    EXPECT_FALSE(card.card->ActiveInHierarchy());
    EXPECT_EQ(scene.GetClock().TimeScale(), 1.0f);
    EXPECT_TRUE(game::InputManager::InputEnabled);
    EXPECT_EQ(services->Ads().InterstitialsShown(), 1);
    EXPECT_TRUE(card.banner->ActiveSelf()) << "the banner strip stays";
}

TEST_F(HouseAdsFixture, SkippingTheRewardedCardGivesNoReward) {
    BuildWithHouseAds();
    std::string heard;
    game::AdvertisementManager::Instance->ShowRewarded(
        "skiplevel_button_clicked", nullptr, [&heard] { heard += "finished"; },
        [&heard] { heard += "skipped"; }, [&heard] { heard += "failed"; });
    Frames(30);
    ASSERT_TRUE(Card().skipButton->Object().ActiveSelf());
    ASSERT_TRUE(host->ClickWidget("HouseAdSkipButton"));
    Frames(2);
    EXPECT_EQ(heard, "skipped");
    EXPECT_EQ(scene.GetClock().TimeScale(), 1.0f);
}

}  // namespace
