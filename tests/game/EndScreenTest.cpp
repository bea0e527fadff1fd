/*
 * Plays the built game scene up to its end screen and checks what the player sees, earns and can
 * press there. A scene test calls Start with its remote settings, then EndLevel, then clicks
 * widgets by name and reads back panel visibility, wallet, journal events and level index.
 * EndLevel returns in the frame the state becomes Endgame, so the waits that follow count from the
 * opening of the screen. EndLevel begins by tapping the start button, so a test that plays several
 * levels in one scene has to get back to the start screen in between. The multiplier cells and the
 * civilian schedule are plain functions, tested without a scene.
 */
#include "EndScreenFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/ShopManager.h"
#include "game/leaderboard/LocalLeaderboard.h"
#include "game/screens/MainStateMachine.h"

#include <cmath>

namespace {

using game::DynamicRewardedController;
using game::EndUI;
using game::GameResult;
using Result = engine::RewardedResult;

// These are lookup paths from the scene root. The later ones are built from kEnd and kWin, so they
// must stay below them: strings in one source file are initialised in order of definition.
const std::string kEnd = "Canvas/Screens/MenuScreens/EndScreen";
const std::string kWin = kEnd + "/WinPanel";
const std::string kFail = kEnd + "/FailPanel";
const std::string kMultiplier = kWin + "/DynamicRewardPanel";
const std::string kBoard = "Canvas/Leaderboard/LeaderboardBoard";

struct EndScreen : EndScreenFixture {
    std::string Label(const std::string& path) {
        const engine::SceneObject* object = scene.Find(path);
        const engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
        // A missing object or text component yields a message naming the path, so a wrong path
        // shows up in the failed comparison instead of dereferencing null.
        return text ? text->text : "(no text at " + path + ")";
    }
    std::string Screen() { return game::GameManager::Instance->MainStateMachine->GetState(); }
    bool OnStartScreen() { return game::GameManager::State() == game::GameState::Start; }
};

TEST(MultiplierCells, EachValueOfTheSliderFallsInItsCell) {
    struct Row {
        float value;
        int cell;
    };
    // A value on a border belongs to the cell on its right: 0.0929 is still cell 0 and 0.093 is
    // cell 1. The right end, 1.0, stays in the last cell, 6, while values outside 0 to 1 and NaN
    // fall back to cell 0.
    for (const Row& row :
         {Row{0.0f, 0}, Row{0.0929f, 0}, Row{0.093f, 1}, Row{0.3999f, 2}, Row{0.4f, 3}, Row{0.5f, 3},
          Row{0.898f, 6}, Row{0.95f, 6}, Row{1.0f, 6}, Row{-0.1f, 0}, Row{1.01f, 0}, Row{std::nanf(""), 0}}) {
        EXPECT_EQ(DynamicRewardedController::CellOf(row.value), row.cell) << row.value;
    }
}

TEST_F(EndScreen, TheArrowNamesItsCellAndTheAmountTheAdPays) {
    Start();
    EndLevel(GameResult::Win, 300);
    ASSERT_TRUE(Shown(kMultiplier));
    EXPECT_EQ(Multiplier().noThanksMoneyText->text, "get 300");
    // The arrow sets off 0.25 s after the panel opens and crosses the strip in 0.5 s.
    Seconds(0.5f);
    // Of the 0.5 s, 0.25 s is the delay and 0.25 s is travel, half of the crossing. The arrow is
    // therefore near 0.5, which is cell 3, and 300 times 5 gives the 1500.
    EXPECT_EQ(Multiplier().lastIndex, 3);
    EXPECT_EQ(Multiplier().dynamicRWButtonText->text, "CLAIM 5X");
    EXPECT_EQ(Multiplier().moneyText->text, "+1500");
    Seconds(0.225f);
    // Another 0.225 s makes 0.475 s of travel out of 0.5 s, about 0.95 of the strip. That is cell
    // 6, which doubles the 300.
    EXPECT_EQ(Multiplier().lastIndex, 6);
    EXPECT_EQ(Multiplier().dynamicRWButtonText->text, "CLAIM 2X");
    EXPECT_EQ(Multiplier().moneyText->text, "+600");
    // Back from the right end at half the speed, paused game or not.
    scene.GetClock().SetTimeScale(0.0f);
    // The first 0.025 s finishes the way to the right end. The other 0.275 s runs back at half
    // speed, a full strip per second, and leaves the arrow near 0.725.
    Seconds(0.3f);
    EXPECT_EQ(Multiplier().lastIndex, 4);
}

TEST_F(EndScreen, EachWayOutOfTheMultiplierPaysOnceAndLeadsToTheLeaderboard) {
    struct Row {
        const char* name;
        std::optional<Result> ad;  // none: the get button
        int paid;
        const char* source;
    };
    // An ad that is skipped or fails pays the plain total and is reported under the get button's
    // event, just as if that button had been pressed. The finished ad pays 300 times 5.
    const std::vector<Row> rows = {{"claim, ad finished", Result::Finished, 1500, "dynamic_reward_tapped"},
                                   {"claim, ad skipped", Result::Skipped, 300, "get_button_tapped"},
                                   {"claim, ad failed", Result::Failed, 300, "get_button_tapped"},
                                   {"get button", std::nullopt, 300, "get_button_tapped"}};
    // One scene serves all rows, so the wallet and the journal keep growing. That is why each row
    // compares against the values it read before its own level.
    Start();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        game::LevelManager::Instance->CreateLevel();
        Frames(1);
        const int before = Wallet();
        const std::size_t events = Events(row.source).size();
        EndLevel(GameResult::Win, 300);
        Seconds(0.5f);  // the arrow over the middle cell (x5)
        if (row.ad) {
            // The result is set before the click because Click itself runs two frames, in which
            // the ad may already answer.
            Ads().SetNextRewardedResult(*row.ad);
            ASSERT_TRUE(Click("DynamicRWButton"));
        } else {
            // The get button is held back at first. With the half second above, 3.5 s pass before
            // it is pressed.
            Seconds(3.0f);
            ASSERT_TRUE(Click("NoThanksButton"));
        }
        Seconds(2.5f);
        EXPECT_EQ(Wallet() - before, row.paid);
        // This has to be an ASSERT: with no such event, back() on the next line would read from an
        // empty list.
        ASSERT_EQ(Events(row.source).size(), events + 1);
        EXPECT_EQ(Events(row.source).back().params["amount"], row.paid);
        EXPECT_FALSE(host->ClickWidget("NoThanksButton")) << "both buttons lock after the payment";
        EXPECT_TRUE(Shown(kBoard));
        ASSERT_TRUE(Click("LeaderboardContinueButton"));
        EXPECT_TRUE(OnStartScreen());
        EXPECT_EQ(Wallet() - before, row.paid) << "continuing pays nothing more";
    }
}

TEST_F(EndScreen, AnAwardWonInTheLevelComesFirstAndTheRestFollowItsContinue) {
    Start({{"leaderboard_active", false}});
    EndLevel(GameResult::Win, 300);
    EXPECT_TRUE(Shown(kWin)) << "no award taken: the panels at once";
    // Without an award the index has already moved from 0 to 1 when the screen opens. The second
    // half of the test shows the other order.
    EXPECT_EQ(LevelIndex(), 1);
    Seconds(3.5f);
    ASSERT_TRUE(Click("NoThanksButton"));
    // Even with leaderboard_active off, the way out of the multiplier still passes through the
    // leaderboard's continue button.
    ASSERT_TRUE(Click("LeaderboardContinueButton"));

    game::LevelManager::Instance->CreateLevel();
    Frames(1);
    ASSERT_TRUE(host->ClickWidget("TapToStartButton"));
    Frames(2);
    // EndLevel is spelled out by hand here because the flag must be set between the start of the
    // level and GameOver. Setting it before CreateLevel would be useless, as CreateLevel clears
    // it.
    game::GameManager::awardTaken = true;
    game::GameManager::Instance->GameOver(GameResult::Win);
    // The cap of 600 frames is 10 s of game time, so a level end that never arrives fails the
    // checks below instead of hanging the run.
    for (int frame = 0; frame < 600 && game::GameManager::State() != game::GameState::Endgame; ++frame)
        Frames(1);
    EXPECT_TRUE(Shown("Canvas/AwardPopUp/AwardPopUpMain"));
    EXPECT_FALSE(Shown(kWin));
    EXPECT_EQ(LevelIndex(), 1) << "the level advances once the award has been seen";
    ASSERT_TRUE(Click("AwardContinueButton"));
    EXPECT_TRUE(Shown(kWin));
    EXPECT_TRUE(Shown(kMultiplier));
    EXPECT_EQ(LevelIndex(), 2);
}

TEST_F(EndScreen, TheGetButtonWaitsItsDelay) {
    Start({{"dynamic_no_thanks_button_delay", 3.0}});
    EndLevel(GameResult::Win);
    // 2.9 s and then 3.1 s bracket the 3 s delay set above, so a button that comes too early fails
    // as well as one that comes too late.
    Seconds(2.9f);
    EXPECT_FALSE(Shown(kMultiplier + "/NoThanksButton"));
    Seconds(0.2f);
    EXPECT_TRUE(Shown(kMultiplier + "/NoThanksButton"));
}

TEST_F(EndScreen, TheShowIntervalSkipsWinsAndEveryWinPaysItsTotalOnce) {
    Start({{"dynamic_reward_show_interval", 2}, {"leaderboard_active", false}});
    std::vector<bool> shown;
    for (int win = 1; win <= 6; ++win) {
        game::LevelManager::Instance->CreateLevel();
        Frames(1);
        const int before = Wallet();
        EndLevel(GameResult::Win, 250);
        shown.push_back(Shown(kMultiplier));
        // The two kinds of win leave by different buttons, but both must add exactly 250 and
        // return to the start screen.
        if (shown.back()) {
            Seconds(3.5f);
            ASSERT_TRUE(Click("NoThanksButton"));
            ASSERT_TRUE(Click("LeaderboardContinueButton"));
        } else {
            ASSERT_TRUE(Click("WinContinueButton"));
        }
        EXPECT_TRUE(OnStartScreen()) << "win " << win;
        EXPECT_EQ(Wallet() - before, 250) << "win " << win;
    }
    // An interval of 2 means two wins without the multiplier before one with it, so it appears at
    // wins 3 and 6.
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true, false, false, true}));
    // Four is the number of wins without the multiplier: six less the two at 3 and 6.
    EXPECT_EQ(Events("level_end").size(), 4u);
    EXPECT_EQ(LevelIndex(), 6);
}

TEST_F(EndScreen, ASwitchChangedWhileTheScreenIsUpStillPaysOnce) {
    Start({{"leaderboard_active", false}});
    const int before = Wallet();
    EndLevel(GameResult::Win, 400);
    ASSERT_TRUE(Shown(kMultiplier));
    // The switch goes off after the panel has opened with it on. The way out must still pay the
    // 400 once, although the setting now disagrees with what is on screen.
    services->Remote().Set("dynamic_rewarded_active", false);
    Seconds(3.5f);
    ASSERT_TRUE(Click("NoThanksButton"));
    ASSERT_TRUE(Click("LeaderboardContinueButton"));
    EXPECT_EQ(Wallet() - before, 400);
}

TEST_F(EndScreen, ABustedFailShowsTheMarkPaysNothingAndSkipsTheLeaderboard) {
    Start({{"dynamic_rewarded_active", false}});
    const int before = Wallet();
    // The flag is static and is set before the level ends, so that the opening screen finds it. It
    // must be cleared on the way out, or the next fail would show the mark too.
    EndUI::isBusted = true;
    EndLevel(GameResult::Fail, 300);
    EXPECT_TRUE(Shown(kFail + "/BustedMark"));
    EXPECT_FALSE(Shown(kWin));
    ASSERT_EQ(Events("level_failed").size(), 1u);
    // The whole parameter object is compared, so an extra key fails the test as well as a wrong
    // id.
    EXPECT_EQ(Events("level_failed")[0].params, (nlohmann::json{{"LevelID", 1}}));
    ASSERT_TRUE(Click("FailContinueButton"));
    EXPECT_TRUE(OnStartScreen());
    // leaderboard_active is not switched off in this test, so the board stays away because of the
    // busted fail itself. The plain fail in the next test does show it.
    EXPECT_FALSE(Shown(kBoard));
    EXPECT_FALSE(EndUI::isBusted);
    EXPECT_EQ(Wallet(), before);
    EXPECT_EQ(LevelIndex(), 0) << "a failed level is played again";
}

TEST_F(EndScreen, APlainFailShowsTheLeaderboardFirstAndItsCloseButtonContinuesToo) {
    Start();
    EndLevel(GameResult::Fail);
    EXPECT_FALSE(Shown(kFail + "/BustedMark"));
    ASSERT_TRUE(Click("FailContinueButton"));
    EXPECT_TRUE(Shown(kBoard));
    // The leaderboard holds up the flow: the state goes back to Start once the board is left, not
    // when the fail panel's button is pressed.
    EXPECT_FALSE(OnStartScreen());
    ASSERT_TRUE(Click("LeaderboardCloseButton"));
    EXPECT_TRUE(OnStartScreen());
    // The state is already Start while the board may still be on its way out, so its disappearance
    // is checked a second later.
    Seconds(1.0f);
    EXPECT_FALSE(Shown(kBoard));
}

// One ad outcome with the level index and the number of tap events expected after it. A fail
// starts from index 0, so 1 means the level was skipped and 0 that it is played again.
struct SkipCase {
    Result ad;
    int levelIndex;
    std::size_t tapEvents;
};
struct SkipLevel : EndScreenFixture, testing::WithParamInterface<SkipCase> {};

TEST_P(SkipLevel, AFinishedAdSkipsTheFailedLevelAndTheScreenLocksMeanwhile) {
    Start({{"skip_level_active", true}, {"leaderboard_active", false}});
    EndLevel(GameResult::Fail);
    ASSERT_TRUE(Shown(kFail + "/SkipLevelButton"));
    Ads().SetNextRewardedResult(GetParam().ad);
    // ClickWidget is called directly because Click would run two frames, and the ad could answer
    // before the lock is checked.
    ASSERT_TRUE(host->ClickWidget("SkipLevelButton"));
    EXPECT_FALSE(host->ClickWidget("FailContinueButton")) << "locked while the ad is out";
    Frames(3);
    // All three outcomes return to the start screen; they differ in the index and in the event.
    EXPECT_EQ(game::GameManager::State(), game::GameState::Start);
    EXPECT_EQ(LevelIndex(), GetParam().levelIndex);
    EXPECT_EQ(Events("rw_skip_level_button_tapped").size(), GetParam().tapEvents);
}

INSTANTIATE_TEST_SUITE_P(Results, SkipLevel,
                         testing::Values(SkipCase{Result::Finished, 1, 1}, SkipCase{Result::Skipped, 0, 0},
                                         SkipCase{Result::Failed, 0, 0}));

TEST_F(EndScreen, ASkipResultAfterTheScreenClosedIsDropped) {
    Start({{"skip_level_active", true}, {"leaderboard_active", false}});
    EndLevel(GameResult::Fail);
    ASSERT_TRUE(host->ClickWidget("SkipLevelButton"));
    // No frame runs between the click and this call, so the screen is closed before the ad's
    // result is delivered in the frames below.
    game::GameManager::Instance->MainStateMachine->SetMenuState(game::MenuStates::StartUI);
    Frames(3);
    EXPECT_EQ(LevelIndex(), 0) << "a late finished ad must not skip the rebuilt level";
}

TEST(CivilOfferSchedule, DueAfterTheStartLevelThenEveryIntervalEvenWhenLowered) {
    struct Row {
        int levelNumber, startLevel, interval, counter;
        bool due;
    };
    // The level right after the start level is due at once, as with 3 and start 2. Later ones
    // depend on the counter: with interval 3 a counter of 1 is too early and 2 is due. A counter
    // already past the interval, such as 5 with interval 1, must also be due, so a test for
    // equality would not do.
    for (const Row& row : {Row{3, 2, 3, 0, true}, Row{4, 2, 3, 0, false}, Row{5, 2, 3, 1, false},
                           Row{6, 2, 3, 2, true}, Row{9, 2, 3, 7, true}, Row{9, 2, 1, 5, true}}) {
        EXPECT_EQ(EndUI::CivilOfferDue(row.levelNumber, row.startLevel, row.interval, row.counter), row.due)
            << row.levelNumber << " " << row.counter;
    }
}

TEST_F(EndScreen, CiviliansAreOfferedAfterWinsTwoFiveAndEight) {
    Start({{"dynamic_rewarded_active", false}, {"leaderboard_active", false}});
    std::vector<int> offeredAfter;
    for (int won = 1; won <= 8; ++won) {
        game::LevelManager::Instance->CreateLevel();
        Frames(1);
        EndLevel(GameResult::Win);
        if (Shown(kEnd + "/CivilOfferPanel")) {
            offeredAfter.push_back(won);
            EXPECT_FALSE(Shown(kEnd + "/CivilOfferPanel/CivilLoseButton"));
            // The decline button is held back when the offer opens; 2.6 s is long enough for it to
            // appear.
            Seconds(2.6f);
            ASSERT_TRUE(Shown(kEnd + "/CivilOfferPanel/CivilLoseButton"));
            ASSERT_TRUE(Click("CivilLoseButton"));
            EXPECT_FALSE(Shown(kEnd + "/CivilOfferPanel"));
            ASSERT_TRUE(Click("CivilShopBackButton")) << "a declined civilian leads to the civilian shop";
        }
        ASSERT_TRUE(Click("WinContinueButton"));
    }
    // The level number is one past the win, so these wins stand for levels 3, 6 and 9, which the
    // schedule rows above also list as due.
    EXPECT_EQ(offeredAfter, (std::vector<int>{2, 5, 8}));
}

struct OfferCase {
    const char* name;
    std::optional<Result> ad;  // none: declined
    bool owned;
};
struct CharacterOffer : EndScreen, testing::WithParamInterface<OfferCase> {};

TEST_P(CharacterOffer, ProgressFillsToTheNewShareAndTheReachedSetIsOfferedForAnAd) {
    // With an interval of 2 each win adds half, so the share goes from 0 to 50 to 100 and the
    // second win reaches the set. The other offers are off so that they don't cover the panels.
    Start({{"shop_character_reach_level_interval", 2},
           {"dynamic_rewarded_active", false},
           {"civil_offer_popup_active", false},
           {"leaderboard_active", false}});
    const auto progress = [&] { return Label(kWin + "/CharacterProgressPanel/CharacterProgressText"); };
    EndLevel(GameResult::Win);
    EXPECT_EQ(progress(), "%0") << "the old share first";
    // The text starts at the old share and fills up over time, so the new share is read after 1.1
    // s.
    Seconds(1.1f);
    EXPECT_EQ(progress(), "%50");
    EXPECT_FALSE(Shown(kEnd + "/CharacterOfferPanel"));
    ASSERT_TRUE(Click("WinContinueButton"));
    game::LevelManager::Instance->CreateLevel();
    Frames(1);
    EndLevel(GameResult::Win);
    Seconds(1.1f);
    // The text is reached through EndUI's own pointer here, not by its path, because its panel is
    // already hidden.
    EXPECT_EQ(EndUI::Instance->characterProgressText->text, "%100");
    EXPECT_FALSE(Shown(kWin)) << "the panel steps aside for the stage";
    ASSERT_TRUE(Shown(kEnd + "/CharacterOfferPanel"));
    EXPECT_FALSE(Shown(kEnd + "/CharacterOfferPanel/CharacterOfferLoseButton"));
    EXPECT_TRUE(Shown("OfferStage")) << "the stage's camera shows the couple";
    if (GetParam().ad) {
        Ads().SetNextRewardedResult(*GetParam().ad);
        ASSERT_TRUE(Click("CharacterOfferUnlockButton"));
    } else {
        Seconds(2.6f);
        ASSERT_TRUE(Click("CharacterOfferLoseButton"));
    }
    EXPECT_FALSE(Shown(kEnd + "/CharacterOfferPanel"));
    EXPECT_FALSE(Shown("OfferStage"));
    EXPECT_TRUE(Shown("Canvas/CharacterShopPanel")) << "the player lands in the shop";
    EXPECT_TRUE(Shown(kWin)) << "and finds the panel behind it";
    // Declining and skipping the ad close the offer and open the shop just as a finished ad does;
    // the difference is whether character 1 is owned afterwards.
    EXPECT_EQ(
        game::ShopManager::IsItemOwned(Prefs(), game::ShopCategory::main, game::ShopItemType::character, 1),
        GetParam().owned);
}

// The names become part of the test names, so they must be unique and contain no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Answers, CharacterOffer,
                         testing::Values(OfferCase{"Declined", std::nullopt, false},
                                         OfferCase{"AdFinished", Result::Finished, true},
                                         OfferCase{"AdSkipped", Result::Skipped, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(EndScreen, TheFifthWinAsksForARatingOnce) {
    Start({{"dynamic_rewarded_active", false},
           {"leaderboard_active", false},
           {"civil_offer_popup_active", false}});
    std::vector<int> askedAt;
    // The loop goes one win past the fifth, so a second request at win 6 would be recorded and
    // fail the comparison.
    for (int won = 1; won <= 6; ++won) {
        game::LevelManager::Instance->CreateLevel();
        Frames(1);
        EndLevel(GameResult::Win);
        if (Shown("Canvas/RateUsPanel")) {
            askedAt.push_back(won);
            scene.Find("Canvas/RateUsPanel")->SetActive(false);
        }
        ASSERT_TRUE(Click("WinContinueButton"));
    }
    EXPECT_EQ(askedAt, std::vector<int>{5});
    EXPECT_EQ(services->Review().Launches(), 0) << "the own panel, not the store's dialog";
}

TEST_F(EndScreen, AnInterstitialFollowsTheContinueWhenSwitchedOn) {
    Start({{"inter_after_continue", true},
           {"inter_starting_level", 0},
           {"inter_time_out", 0},
           {"dynamic_rewarded_active", false},
           {"leaderboard_active", false}});
    EndLevel(GameResult::Win);
    // The count is taken after the level has ended, so an interstitial shown earlier cannot pass
    // for the one that follows the continue.
    const int shown = services->Ads().InterstitialsShown();
    ASSERT_TRUE(Click("WinContinueButton"));
    Seconds(0.2f);
    EXPECT_EQ(services->Ads().InterstitialsShown(), shown + 1);
}

}  // namespace
