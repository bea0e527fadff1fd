/*
 * Exercises the money shop, where civilians are unlocked by rewarded ads, in a complete built
 * game. Unlocks are stored in preferences, and the next level built from the same records puts the
 * unlocked civilians in place of ordinary ones. Tests click the shop's widgets, choose the ad's
 * result beforehand and compare cards, detail panel, badge, stored values and the civilians on the
 * road. The badge and the replacements are checked after a level has been rebuilt, not right after
 * the change.
 */
#include "GameFixture.h"

#include "engine/services/RecordingAdService.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/collectables/CivilCollectable.h"
#include "game/economy/MoneyShopManager.h"
#include "game/economy/ShopCivilGridItem.h"
#include "game/flow/LevelManager.h"

#include <map>

namespace {

using game::MoneyShopManager;

// The shipped civilians: 0 and 1 free (money 100), then 2 to 9; civilian 4 is Lorenzo, worth 250.
struct CivilianShop : GameFixture {
    engine::RecordingAdService& ads = dynamic_cast<engine::RecordingAdService&>(services->Ads());

    // Takes the road records by value and adds the couple's record itself, so callers pass just
    // the civilians they need. It is the one level written; later levels are rebuilt from it.
    void Start(nlohmann::json records = nlohmann::json::array()) {
        records.push_back(Placed(1, 8));
        WriteLevel(1, records);
        Build();
        Frames(2);
    }
    MoneyShopManager& Shop() const { return *MoneyShopManager::instance; }
    engine::Preferences& Prefs() const { return services->Prefs(); }
    // Uses the id as the position, which works because the shipped civilians are numbered 0 to 9
    // in grid order. The index is not checked, so an id outside that range is undefined behaviour.
    game::ShopCivilGridItem& Card(int id) const {
        return *Shop().grids[0]->items[static_cast<std::size_t>(id)];
    }
    // Sets the ad result before the click that asks for the ad, then gives the reward two frames
    // to arrive. A failed ASSERT leaves this helper only.
    void Unlock(int id, engine::RewardedResult result) {
        ads.SetNextRewardedResult(result);
        ASSERT_TRUE(host->ClickWidget("CivilItem" + std::to_string(id) + "Unlock"));
        Frames(2);
    }
    // The old level is cleared before the new one is created, so the objects listed afterwards
    // belong to the new road.
    void NextLevel() {
        game::LevelManager::Instance->ClearLevel();
        game::LevelManager::Instance->CreateLevel();
        Frames(1);
    }
    // Folds visibility and text into one value, so a hidden badge with an old number left in it is
    // not mistaken for a visible one.
    std::string Badge() const {
        return Shop().notification->ActiveSelf() ? Shop().notificationText->text : std::string("hidden");
    }
    // The kinds of the civilians standing in the level, from the start of the road.
    std::vector<int> KindsInLevel() const {
        // The map sorts the civilians by distance whatever order the level lists them in. Two at
        // exactly the same distance would overwrite each other, so tests place them apart.
        std::map<float, int> byDistance;
        for (engine::Transform* t : game::LevelManager::Instance->CurrentObjects) {
            auto* civil = t->Object().GetComponent<game::CivilCollectable>();
            // Inactive objects are passed over, so a civilian that is listed but hidden does not
            // count as standing on the road.
            if (civil && t->Object().ActiveSelf()) byDistance[t->Position().z] = civil->itemId;
        }
        std::vector<int> kinds;
        for (const auto& [z, kind] : byDistance) kinds.push_back(kind);
        return kinds;
    }
};

TEST_F(CivilianShop, OpeningShowsCivilianZeroAndEveryCardInItsState) {
    Start();
    ASSERT_TRUE(host->ClickWidget("MoneyShopButton"));
    EXPECT_EQ(Shop().nameText->text, "Frank");
    EXPECT_EQ(Shop().titleText->text, "Shop Keeper");
    EXPECT_EQ(Shop().moneyText->text, "100.00$");
    EXPECT_EQ(Shop().bigThumbnailImage->sprite, "civil_0_big") << "a free civilian shows its picture";
    EXPECT_EQ(Shop().grids[0]->items.size(), 10u);
    // Ids 0 and 1 are free and show no unlock button; 2 to 9 do.
    for (int id = 0; id < 10; ++id) EXPECT_EQ(Card(id).ShowsUnlock(), id >= 2) << "civilian " << id;
    EXPECT_EQ(Card(4).moneyText->text, "250");

    ASSERT_TRUE(host->ClickWidget("CivilItem4"));
    EXPECT_EQ(Shop().nameText->text, "Lorenzo");
    EXPECT_EQ(Shop().moneyText->text, "250.00$");
    EXPECT_EQ(Shop().bigThumbnailImage->sprite, "civil_4_silhouette") << "locked: only the silhouette";
    EXPECT_FALSE(host->ClickWidget("TapToStartButton")) << "the run cannot start under the shop";
    ASSERT_TRUE(host->ClickWidget("CivilShopBackButton"));
    // This click also reopens the shop, so the next line can check that the panel went back from
    // Lorenzo to Frank.
    EXPECT_TRUE(host->ClickWidget("MoneyShopButton")) << "the start screen is back";
    EXPECT_EQ(Shop().nameText->text, "Frank") << "every opening starts on civilian 0";
}

TEST_F(CivilianShop, OnlyAFinishedAdUnlocksAndStoresTheCivilianOnce) {
    Start();
    ASSERT_TRUE(host->ClickWidget("MoneyShopButton"));
    Unlock(4, engine::RewardedResult::Skipped);
    EXPECT_FALSE(MoneyShopManager::IsCivilOwned(Prefs(), 4));
    EXPECT_TRUE(Card(4).ShowsUnlock());
    EXPECT_EQ(Shop().bigThumbnailImage->sprite, "civil_4_silhouette") << "the detail shows it again";

    Unlock(4, engine::RewardedResult::Finished);
    // Compares the exact stored text. The unlock also sets two flags for the civilian, one for
    // owning it and one for having had it opened.
    EXPECT_EQ(Prefs().GetString("OwnedIds"), R"({"ownedCivils":[4]})");
    EXPECT_EQ(Prefs().GetInt("Shop_Civil4"), 1);
    EXPECT_EQ(Prefs().GetInt("Shop_CivilOpen4"), 1);
    EXPECT_FALSE(Card(4).ShowsUnlock());
    EXPECT_TRUE(Card(4).foot.owned->ActiveSelf());
    EXPECT_EQ(Shop().bigThumbnailImage->sprite, "civil_4_big");
    const auto taps = Events("rw_civil_shopitem_tapped");
    // The skipped attempt is counted too, as the event records taps and not rewards.
    ASSERT_EQ(taps.size(), 2u);
    EXPECT_EQ(taps[1].params["item"], "4");

    // A reward delivered twice (an offer and the shop, or a doubled callback) stores the id once.
    MoneyShopManager::SetCivilOwned(Prefs(), 4);
    MoneyShopManager::SetCivilOwned(Prefs(), 2);
    // The repeated 4 is dropped and 2 is added after it: the list keeps the order of unlocking and
    // is not sorted.
    EXPECT_EQ(Prefs().GetString("OwnedIds"), R"({"ownedCivils":[4,2]})");
}

TEST_F(CivilianShop, TheBadgeCountsOfferedCiviliansNotYetUnlocked) {
    Start();
    EXPECT_EQ(Badge(), "hidden");
    MoneyShopManager::SetCivilOpened(Prefs(), 2);
    MoneyShopManager::SetCivilOpened(Prefs(), 3);
    MoneyShopManager::SetCivilOpened(Prefs(), 0);  // free ones never count
    // The badge is read after a rebuilt level. Civilians 2 and 3 count and the free 0 does not,
    // which gives 2.
    NextLevel();
    EXPECT_EQ(Badge(), "2");
    ASSERT_TRUE(host->ClickWidget("MoneyShopButton"));
    EXPECT_EQ(Badge(), "hidden") << "opening the shop clears the badge";
    Unlock(3, engine::RewardedResult::Finished);
    ASSERT_TRUE(host->ClickWidget("CivilShopBackButton"));
    NextLevel();
    // Opening the shop hid the badge only for the time being. The recount leaves out civilian 3,
    // now unlocked, while 2 is still waiting, which gives 1.
    EXPECT_EQ(Badge(), "1");
}

TEST_F(CivilianShop, UnlockedCiviliansStandInForOrdinaryOnesInLaterLevels) {
    // Records 100 and 101 appear on the road as civilians 0 and 1, the free ones.
    Start({Placed(100, 20), Placed(101, 30), Placed(100, 40)});
    EXPECT_EQ(KindsInLevel(), (std::vector<int>{0, 1, 0}));
    ASSERT_TRUE(host->ClickWidget("MoneyShopButton"));
    Unlock(6, engine::RewardedResult::Finished);
    Unlock(4, engine::RewardedResult::Finished);
    NextLevel();
    // Two unlocks fill the first two places, 6 before 4 because it was unlocked first; the third
    // place keeps its ordinary civilian.
    EXPECT_EQ(KindsInLevel(), (std::vector<int>{6, 4, 0}))
        << "in unlock order, the first ordinary ones first";
    Seconds(0.2f);  // a civilian takes its money value shortly after it is placed
    for (engine::Transform* t : game::LevelManager::Instance->CurrentObjects) {
        auto* civil = t->Object().GetComponent<game::CivilCollectable>();
        // The loop would pass silently if civilian 6 were absent, but the check of the kinds above
        // has already shown it on the road.
        if (civil && civil->itemId == 6 && t->Object().ActiveSelf()) {
            EXPECT_EQ(civil->money, 400) << "Maxwell is worth more than the civilian he replaced";
        }
    }
}

}  // namespace
