/*
 * Checks the upgrade shop from its price table to its buttons. The first tests read table text,
 * work out the starting money and fall back to the built-in table without building the game. The
 * Upgrades fixture then stores a wallet and two levels, builds the scene and clicks the buttons. A
 * purchase runs from the click through the wallet or a rewarded ad to the stored level and the
 * money on the character, and the tests follow it along that way. Remote values have to be set
 * before Start, since the scene is built there.
 */
#include "GameFixture.h"

#include "engine/services/RecordingAdService.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/RemoteValues.h"
#include "game/economy/UpgradeButton.h"
#include "game/economy/UpgradeManager.h"
#include "game/economy/UpgradeValues.h"
#include "game/flow/LevelManager.h"
#include "game/player/Carrier.h"
#include "game/player/Character.h"
#include "game/player/PlayerController.h"

#include <limits>

namespace {

using game::CharacterType;
using game::UpgradeManager;
using game::UpgradeValues;

constexpr int kIntMax = std::numeric_limits<int>::max();

TEST(UpgradeValuesTest, TablesParseWholeOrNotAtAll) {
    struct Case {
        const char* text;
        // Without a value the text must be refused as a whole.
        std::optional<std::vector<UpgradeValues>> table;
    };
    // A row is a price and a number of stacks joined by a dash, with spaces and tabs allowed
    // around them. One bad row spoils the table even when the rows before it are good, and so do a
    // trailing comma, a third part, a minus sign or a number beyond the int range.
    const Case cases[] = {
        {"100-2, 300 -5,\t900-7", std::vector<UpgradeValues>{{100, 2}, {300, 5}, {900, 7}}},
        {"0-0", std::vector<UpgradeValues>{{0, 0}}},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"500-1,", std::nullopt},
        {"500-1,abc-2", std::nullopt},
        {"500", std::nullopt},
        {"500-1-2", std::nullopt},
        {"500--1", std::nullopt},
        {"99999999999-1", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto parsed = game::ParseUpgradeValues(c.text);
        EXPECT_EQ(parsed.Ok(), c.table.has_value()) << c.text;
        // Both must hold a value before they are dereferenced; a mismatch has already been
        // reported above.
        if (parsed && c.table) {
            EXPECT_EQ(*parsed, *c.table) << c.text;
        }
    }
}

TEST(UpgradeValuesTest, StartingMoneyFollowsTheRowOfTheLevelAndNeverWraps) {
    const std::vector<UpgradeValues> table = {{500, 1}, {1500, 2}, {2500, 3}};
    struct Case {
        int level;
        int money;
    };
    // Levels count from 1 and a stack is worth 10: level 2 takes the second row, 2 * 10 = 20.
    // Level 1 gives nothing although its row names a stack, and level 9, beyond the table, takes
    // the last row, 3 * 10 = 30.
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{2, 20}, Case{3, 30}, Case{9, 30}}) {
        EXPECT_EQ(game::StartingMoney(table, c.level), c.money) << "level " << c.level;
    }
    EXPECT_EQ(game::StartingMoney({}, 5), 0) << "no table, no money";
    // The second row's stack count is already the largest int, so multiplying by 10 has to stop at
    // the limit instead of turning negative.
    EXPECT_EQ(game::StartingMoney({{1, 1}, {1, kIntMax}}, 2), kIntMax) << "stacks of 10 beyond the range";
}

TEST(UpgradeValuesTest, AnEmptyOrUnreadableRemoteTableFallsBackToTheBuiltInOne) {
    for (const char* remote : {"", "500-1,oops"}) {
        auto services = engine::Services::Recording();
        services->Remote().Set("upgrade_values", std::string(remote));
        // Has to exist before the table is read, or the message about the fallback would be
        // missed.
        engine::LogCapture log;
        const auto table = game::ReadUpgradeValues(game::RemoteValues(services->Remote()));
        ASSERT_EQ(table.size(), 12u) << remote;
        EXPECT_EQ(table.front(), (UpgradeValues{500, 1}));
        // Checks rows from both ends of the table, so that a shortened or shifted list is noticed.
        EXPECT_EQ(table[10], (UpgradeValues{100000, 11}));
        EXPECT_EQ(table.back(), (UpgradeValues{150000, 12}));
        EXPECT_EQ(log.Count("built-in upgrade table"), 1u);
    }
}

// The RunnerGame scene with money in the wallet and stored upgrade levels, driven by clicks.
struct Upgrades : GameFixture {
    // Base classes are constructed before members, so services is already there when this is
    // bound. The cast throws if the ad service is not the recording one.
    engine::RecordingAdService& ads = dynamic_cast<engine::RecordingAdService&>(services->Ads());

    void Start(int wallet, int thiefLevel = 1, int beautyLevel = 1) {
        for (int id : {1, 2}) WriteLevel(id, nlohmann::json::array({Placed(1, 8)}));
        // Wallet and levels are stored before Build, so the buttons and characters start out from
        // them.
        services->Prefs().SetInt("Money", wallet);
        services->Prefs().SetInt("ThiefUpgradeButtonLevel", thiefLevel);
        services->Prefs().SetInt("BeautyUpgradeButtonLevel", beautyLevel);
        Build();
        Frames(1);
    }
    game::UpgradeButton& Button(CharacterType type) const {
        // The buttons are held by position: thief first, beauty second.
        return *UpgradeManager::instance->upgradeButtons[type == CharacterType::thief ? 0 : 1];
    }
    game::Character& CharacterOf(CharacterType type) const {
        return *UpgradeManager::instance->CharacterOf(type);
    }
    int Wallet() const { return services->Prefs().GetInt("Money"); }
    int Level(CharacterType type) const { return UpgradeManager::Level(services->Prefs(), type); }
    // A missing panel counts as not shown.
    static bool Shows(const engine::SceneObject* panel) { return panel && panel->ActiveSelf(); }
    // The scripted ad closes a frame after it is shown.
    void WatchAd(engine::RewardedResult result) {
        // Call this after the click that asks for the ad: the result is set before the frame that
        // closes it, and the second frame lets the game react.
        ads.SetNextRewardedResult(result);
        Frames(2);
    }
    // Rebuilds the level without playing it. That is enough to renew the ad chance, the offers and
    // the starting money.
    void NextLevel() {
        game::LevelManager::Instance->ClearLevel();
        game::LevelManager::Instance->CreateLevel();
        Frames(1);
    }
};

TEST_F(Upgrades, PayingRaisesTheLevelAndTheStackAndReportsIt) {
    Start(600);
    game::UpgradeButton& thief = Button(CharacterType::thief);
    EXPECT_EQ(thief.levelText->text, "LEVEL 1");
    EXPECT_EQ(thief.moneyPanelText->text, "500");
    // Read before the click, so the check below measures what the purchase adds.
    const int carried = CharacterOf(CharacterType::thief).money;

    ASSERT_TRUE(host->ClickWidget("ThiefUpgradeButton"));
    // Level 1 costs 500, so 600 leaves 100, which is short of the 1500 for the next level and
    // brings up the ad offer.
    EXPECT_EQ(Wallet(), 100);
    EXPECT_EQ(Level(CharacterType::thief), 2);
    EXPECT_EQ(Level(CharacterType::beauty), 1);
    EXPECT_EQ(CharacterOf(CharacterType::thief).money, carried + 10) << "one stack at once";
    EXPECT_EQ(Events("upgrade_button_tapped_12").size(), 1u);
    const auto spend = Events("money_updated");
    ASSERT_EQ(spend.size(), 1u);
    EXPECT_EQ(spend[0].params["amount"], -500);
    EXPECT_EQ(spend[0].params["finalAmount"], 100);
    EXPECT_EQ(thief.levelText->text, "LEVEL 2");
    EXPECT_EQ(thief.moneyPanelText->text, "1500");
    EXPECT_TRUE(Shows(thief.freeRwPanel)) << "upgraded and now short: the rewarded offer";
    EXPECT_FALSE(Shows(thief.moneyPanel));
    // Paying with money must not show an ad on the way.
    EXPECT_EQ(ads.RewardedShown(), 0);
}

TEST_F(Upgrades, AShortWalletAsksForOneAdPerLevelAndOnlyAFinishedAdUpgrades) {
    // 100 is less than the first price of 500, so the click asks for an ad instead of taking
    // money.
    Start(100);
    ASSERT_TRUE(host->ClickWidget("BeautyUpgradeButton"));
    ASSERT_TRUE(ads.Shown().has_value());
    EXPECT_EQ(ads.Shown()->placement, "upgrade_button_clicked");
    WatchAd(engine::RewardedResult::Skipped);
    EXPECT_EQ(Level(CharacterType::beauty), 1) << "a skipped ad gives nothing";
    // The click still lands, but the skipped ad has used up this level's request. No ad is shown,
    // so the Finished result set next has nothing to act on.
    ASSERT_TRUE(host->ClickWidget("BeautyUpgradeButton"));
    WatchAd(engine::RewardedResult::Finished);
    EXPECT_EQ(ads.RewardedShown(), 1) << "the request stays used for this level";
    EXPECT_EQ(Level(CharacterType::beauty), 1);
    EXPECT_EQ(Wallet(), 100);

    NextLevel();
    const int carried = CharacterOf(CharacterType::beauty).money;
    ASSERT_TRUE(host->ClickWidget("BeautyUpgradeButton"));
    WatchAd(engine::RewardedResult::Finished);
    EXPECT_EQ(ads.RewardedShown(), 2) << "a new level, a new chance";
    EXPECT_EQ(Level(CharacterType::beauty), 2);
    EXPECT_EQ(Wallet(), 100) << "the ad pays, not the wallet";
    EXPECT_EQ(CharacterOf(CharacterType::beauty).money, carried + 10);
    EXPECT_EQ(Events("rw_upgrade_button_tapped_22").size(), 1u);
    // The wallet was not touched, so no money event may be sent either.
    EXPECT_TRUE(Events("money_updated").empty());
}

TEST_F(Upgrades, ALevelBeginsWithTheStartingMoneyOnTheCarrier) {
    // With the built-in table, level 3 gives 30 and level 2 gives 20; the carrier shows one cube
    // per 10, so 3 and 2 cubes.
    Start(0, 3, 2);
    for (auto [type, money] : {std::pair{CharacterType::thief, 30}, std::pair{CharacterType::beauty, 20}}) {
        game::Character& character = CharacterOf(type);
        EXPECT_EQ(character.money, money);
        EXPECT_EQ(character.carrier->CurrentCubes.size(), static_cast<std::size_t>(money / 10));
    }
    ASSERT_TRUE(host->ClickWidget("TapToStartButton"));
    Frames(2);
    EXPECT_EQ(CharacterOf(CharacterType::thief).money, 30) << "carried into the run";
    EXPECT_FALSE(Button(CharacterType::thief).Object().ActiveSelf()) << "the buttons leave with the start";
    EXPECT_FALSE(host->ClickWidget("ThiefUpgradeButton"));
    NextLevel();
    EXPECT_TRUE(Button(CharacterType::thief).Object().ActiveSelf());
    // 60 here would mean that the new level had added its gift to the money left from the last
    // one.
    EXPECT_EQ(CharacterOf(CharacterType::thief).money, 30) << "given again, not added up";
}

TEST_F(Upgrades, TheLastLevelSellsNothingForMoneyOrForAnAd) {
    // The built-in table has 12 rows, so level 12 is the last, and its 12 stacks make 120.
    Start(200000, 12);
    game::UpgradeButton& thief = Button(CharacterType::thief);
    // Tries a wallet that could pay and one that would otherwise bring up the ad offer; the maxed
    // panel must win over both.
    for (const int wallet : {200000, 0}) {
        // Changed before NextLevel, so the buttons are set up again with the new wallet.
        services->Prefs().SetInt("Money", wallet);
        NextLevel();
        EXPECT_TRUE(Shows(thief.maxedPanel));
        EXPECT_FALSE(Shows(thief.freeRwPanel));
        // The button still takes the click, and the checks below show that nothing comes of it: no
        // payment, no level, no ad.
        ASSERT_TRUE(host->ClickWidget("ThiefUpgradeButton"));
        EXPECT_EQ(Wallet(), wallet);
        EXPECT_EQ(Level(CharacterType::thief), 12);
        Frames(2);
        EXPECT_EQ(ads.RewardedShown(), 0) << "wallet " << wallet;
        EXPECT_EQ(CharacterOf(CharacterType::thief).money, 120);
    }
}

TEST_F(Upgrades, ACustomTableSetsPricesStacksAndTheLastLevel) {
    services->Remote().Set("upgrade_values", std::string("100-1, 250-5, 400-9"));
    // Level 2 uses the row 250-5: its 5 stacks give 50 money and 250 is the price of going on to
    // level 3. The wallet starts at the largest int, so the subtraction is checked at the edge of
    // the range.
    Start(kIntMax, 2);
    EXPECT_EQ(CharacterOf(CharacterType::thief).money, 50);
    EXPECT_EQ(Button(CharacterType::thief).moneyPanelText->text, "250");
    ASSERT_TRUE(host->ClickWidget("ThiefUpgradeButton"));
    EXPECT_EQ(Wallet(), kIntMax - 250);
    EXPECT_EQ(Level(CharacterType::thief), 3);
    EXPECT_TRUE(Shows(Button(CharacterType::thief).maxedPanel)) << "three rows: level 3 is the last";
    NextLevel();
    // The last row gives 9 stacks, so the new level starts with 90.
    EXPECT_EQ(CharacterOf(CharacterType::thief).money, 90);
}

TEST_F(Upgrades, SwitchedOffTheButtonsStayHiddenAndNobodyCarriesAnything) {
    services->Remote().Set("upgrade_system_active", false);
    // Wallet and levels are well above the start values, so it is the switch alone that keeps the
    // buttons hidden and the characters without money.
    Start(5000, 6, 6);
    EXPECT_FALSE(Button(CharacterType::thief).Object().ActiveSelf());
    EXPECT_FALSE(host->ClickWidget("BeautyUpgradeButton"));
    EXPECT_EQ(CharacterOf(CharacterType::thief).money, 0);
    NextLevel();
    EXPECT_FALSE(Button(CharacterType::beauty).Object().ActiveSelf());
    EXPECT_EQ(CharacterOf(CharacterType::beauty).money, 0);
}

TEST_F(Upgrades, TheFreeOfferGoesToOneButtonAtMost) {
    Start(0);
    // The choice of button is random, so the check is repeated over six levels; each panel counts
    // as 0 or 1 and the sum must stay at 1.
    for (int level = 0; level < 6; ++level) {
        const int offers = Shows(Button(CharacterType::thief).freeRwPanel) +
                           Shows(Button(CharacterType::beauty).freeRwPanel);
        EXPECT_EQ(offers, 1) << "a short wallet on a fresh level: one random free offer";
        NextLevel();
    }
}

TEST_F(Upgrades, UsableButtonsPulseInTurn) {
    // Enough for the first price on both buttons, so both are usable and take part in the pulsing.
    Start(10000);
    const auto scale = [this](CharacterType type) {
        return Button(type).Object().GetComponent<engine::RectTransform>()->GetTransform().LocalScale().x;
    };
    // At 0.65 s the thief's button is near its peak of 1.12 while the other rests; another 0.65 s
    // later the roles are swapped, which shows that the pulses take turns.
    Seconds(0.65f);
    EXPECT_NEAR(scale(CharacterType::thief), 1.12f, 0.02f);
    EXPECT_NEAR(scale(CharacterType::beauty), 1.0f, 0.02f);
    Seconds(0.65f);
    EXPECT_NEAR(scale(CharacterType::thief), 1.0f, 0.02f);
    EXPECT_NEAR(scale(CharacterType::beauty), 1.12f, 0.02f);
}

}  // namespace
