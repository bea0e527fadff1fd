/*
 * Sends a couple with set amounts of money to the finish and checks what the ladder pays, when the
 * award box opens and that the level ends once. The parameterised suites share one course: Start
 * takes the remote values, GiveMoney fixes how high each character can climb, and frames run until
 * the end screen, where the results are read. The last test builds its own level to check which
 * platforms past the ladder stay on.
 */
#include "FinishFixture.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/ads/AdvertisementManager.h"
#include "game/collectables/PlatformBase.h"
#include "game/economy/MoneyUI.h"
#include "game/levelend/Awards.h"
#include "game/levelend/LevelEndBox.h"
#include "game/levelend/LevelEndLadder.h"
#include "game/screens/EndUI.h"

#include <map>

namespace {

using game::LevelEndLadder;

struct LadderCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* name;
    nlohmann::json remote;
    int beauty, thief;  // run money at the finish line
    int prize;
    int beautyCube, thiefCube;
    bool boxOpened;
};

class LadderPrizes : public FinishFixture, public testing::WithParamInterface<LadderCase> {};

// Each character climbs while its money reaches the next step; where it stops it adds
// its money times that step's multiplier, less its money, to the prize of 100.
TEST_P(LadderPrizes, EachCharacterPaysAtTheStepItStopsOn) {
    const LadderCase& c = GetParam();
    Start(c.remote);
    GiveMoney(c.beauty, c.thief);
    const int wallet = c.beauty + c.thief;
    ASSERT_TRUE(RunToEndScreen());
    const nlohmann::json end = LevelEndDump();
    EXPECT_EQ(end["finish"], "ladder");
    EXPECT_EQ(end["prize"], c.prize);
    EXPECT_EQ(end["boxOpened"], c.boxOpened);
    // Keyed by name, so the order in which the two stop does not matter. A stop paid twice would
    // not show here, but it would in the prize.
    std::map<std::string, int> cubes;
    for (const auto& stop : end["stopped"]) cubes[stop["name"]] = stop["cube"];
    EXPECT_EQ(cubes, (std::map<std::string, int>{{"Beauty", c.beautyCube}, {"Thief", c.thiefCube}}));
    // The ladder's prize is the end screen's to pay.
    EXPECT_EQ(game::MoneyUI::Money(scene), wallet);
}

// No remote values, so these rows run on the built-in ladder.
const nlohmann::json kDefaults = nlohmann::json::object();

// Each character adds money x multiplier - money to the 100. The built-in ladder pays 1.2 on step
// 1, 2.5 on step 8 and 3 on step 9: with 1200 and 950 that is 100 + 2400 + 1425 = 3925. A remote
// ladder lists multiplier-money pairs, so 300 on "1.3-0,1.3-500" stays on step 0 and adds 390 -
// 300 = 90 for each character, 280 in all.
INSTANTIATE_TEST_SUITE_P(
    Table, LadderPrizes,
    testing::Values(
        // 100 + (300 - 250) + (3600 - 1200); the beauty's key alone does not open the box.
        LadderCase{"ThiefShortBeautyAtTheTop", kDefaults, 1200, 250, 2550, 9, 1, false},
        LadderCase{"NoMoneyStopsOnTheFirstStep", kDefaults, 0, 0, 100, 0, 0, false},
        LadderCase{"DecimalMultipliersAreExact",
                   {{"level_end_ladder_values", "1.3-0,1.3-500"}},
                   300,
                   300,
                   280,
                   0,
                   0,
                   false},
        LadderCase{
            "AOneItemLadderIsItsOwnTop", {{"level_end_ladder_values", "2-0"}}, 300, 100, 500, 0, 0, false},
        LadderCase{"AnUnreadableLadderIsTheBuiltInOne",
                   {{"level_end_ladder_values", "1,5-x"}},
                   0,
                   0,
                   100,
                   0,
                   0,
                   false},
        // Faster than a step per stopping delay: each stop is still paid once.
        LadderCase{"AFastCoupleIsPaidOncePerStop", {{"player_speed", 12.0}}, 250, 250, 200, 1, 1, false},
        // At that speed the top is reached before the other's stop lands: the box still opens.
        LadderCase{"ATopClimberGoesOnToTheBox", {{"player_speed", 12.0}}, 1200, 950, 3925, 9, 8, true},
        LadderCase{"BothKeysOpenTheBox", kDefaults, 1000, 1000, 4100, 9, 9, true}),
    [](const auto& info) { return std::string(info.param.name); });

class OpenBoxButton : public FinishFixture, public testing::WithParamInterface<bool> {};

TEST_P(OpenBoxButton, TheBoxWaitsForItsButtonOrOpensByItself) {
    const bool press = GetParam();
    Start();
    GiveMoney(1000, 1000);
    engine::Button& button = *game::EndUI::Instance->openBoxButton;
    float shownAt = -1.0f, openedAt = -1.0f;
    // Stops after 3600 frames if the box never opens; openedAt then keeps its -1 and the time
    // check below fails.
    for (int frame = 0; frame < 60 * 60 && openedAt < 0.0f; ++frame) {
        scene.Frame(1.0f / 60.0f);
        if (shownAt < 0.0f && button.Object().ActiveSelf()) {
            shownAt = scene.GetClock().Time();
            if (press) {
                // These 30 frames are the 0.5 seconds expected below when the button is pressed.
                Frames(30);
                ASSERT_TRUE(host->ClickWidget("OpenBoxButton"));
            }
        }
        // The flag also turns true when the box opens by itself, so both variants are timed by it.
        if (LevelEndLadder::instance->levelEndBox->openButtonClicked) openedAt = scene.GetClock().Time();
    }
    ASSERT_GE(shownAt, 0.0f);
    // Left alone, the box opens 2.5 seconds after the button appears; the 0.05 leaves room for
    // three frames.
    EXPECT_NEAR(openedAt - shownAt, press ? 0.5f : 2.5f, 0.05f);
    Frames(2);
    EXPECT_FALSE(button.Object().ActiveSelf());
    ASSERT_TRUE(RunToEndScreen());
    // The first box gives the first award and names it.
    const auto opened = Events("levelend_box_opened");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].params["item"], "pearlgirl");
    // The default of -1 tells a missing entry from award 0.
    EXPECT_EQ(services->Prefs().GetInt(game::Awards::LAST_AWARD_INDEX, -1), 0);
    EXPECT_TRUE(game::GameManager::awardTaken);
    // 1000 takes each character to the top step, so both keys are collected.
    EXPECT_EQ(LevelEndDump()["keys"], 2);
}

INSTANTIATE_TEST_SUITE_P(PressedOrNot, OpenBoxButton, testing::Bool());

struct BoxCase {
    const char* name;
    nlohmann::json remote;
    int boxInUse;
    bool buttonShown;
};

class BoxVariants : public FinishFixture, public testing::WithParamInterface<BoxCase> {};

TEST_P(BoxVariants, TheRemoteValuesPickTheBoxAndItsButton) {
    const BoxCase& c = GetParam();
    Start(c.remote);
    GiveMoney(1000, 1000);
    LevelEndLadder& ladder = *LevelEndLadder::instance;
    EXPECT_EQ(ladder.levelEndBox, ladder.levelEndBoxes[static_cast<std::size_t>(c.boxInUse)]);
    // The cases use boxes 0 and 1, so 1 - boxInUse is the other one.
    EXPECT_FALSE(ladder.levelEndBoxes[static_cast<std::size_t>(1 - c.boxInUse)]->Object().ActiveSelf());
    bool buttonSeen = false;
    for (int frame = 0; frame < 60 * 60 && game::GameManager::State() != game::GameState::Endgame; ++frame) {
        scene.Frame(1.0f / 60.0f);
        // Gathered over the whole run, because the button is hidden again once the box has opened.
        buttonSeen |= game::EndUI::Instance->openBoxButton->Object().ActiveSelf();
    }
    EXPECT_EQ(buttonSeen, c.buttonShown);
    EXPECT_EQ(LevelEndDump()["boxOpened"], true);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BoxVariants,
    testing::Values(BoxCase{"FirstBoxWithButton", nlohmann::json::object(), 0, true},
                    BoxCase{"SecondBox", {{"level_end_box_2", true}}, 1, true},
                    BoxCase{"NoButtonOpensAtOnce", {{"level_end_openbox_button", false}}, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The bool says which of the two keys was picked up: raising true twice counts one key, and false
// then adds the second.
TEST_F(FinishFixture, AKeyCountsOnce) {
    Start();
    LevelEndLadder::KeyColected().Raise(true);
    LevelEndLadder::KeyColected().Raise(true);
    EXPECT_EQ(LevelEndLadder::collectedKeyCount, 1);
    LevelEndLadder::KeyColected().Raise(false);
    EXPECT_EQ(LevelEndLadder::collectedKeyCount, 2);
}

TEST_F(FinishFixture, TheLevelEndsOnceThoughTheFinishAndTheInterstitialBothEndIt) {
    services->Prefs().SetInt(game::AdvertisementManager::INTER_ACTIVATED, 1);
    Start({{"inter_starting_level", 0}});
    int ended = 0;
    auto sub = game::GameManager::Instance->OnLevelEnded.Add([&ended](game::GameResult) { ++ended; });
    GiveMoney(100, 100);
    ASSERT_TRUE(RunToEndScreen());
    // Leaves time for a second end to arrive late; the one interstitial shows that the ad really
    // ran in this level.
    Frames(60);
    EXPECT_EQ(services->Ads().InterstitialsShown(), 1);
    EXPECT_EQ(ended, 1);
}

// Platforms laid past the ladder would hang in the air beyond the finish: those more than 10
// beyond it are switched off whenever the level is built, the first time and again from the pool.
TEST_F(GameFixture, PlatformsMoreThanTenPastTheLadderAreSwitchedOffWheneverTheLevelIsBuilt) {
    // 39.5 and 40.5 sit on either side of the limit, which is the ladder at 30 plus 10.
    const std::vector<float> platformZ{5.0f, 25.0f, 35.0f, 39.5f, 40.5f, 60.0f};
    nlohmann::json records{testlevel::Placed(1, 0.0f, 2.0f), testlevel::Placed(5, 0.0f, 30.0f)};
    for (float z : platformZ) records.push_back(testlevel::Placed(4, 0.0f, z));
    nlohmann::json level{{"LevelID", 1},
                         {"CapturedDatas", records},
                         {"pathPointsData", {{"points", {{0, 0, 0}, {0, 0, 25}, {0, 0, 50}, {0, 0, 70}}}}}};
    std::ofstream(levelsDir / "level_1.json") << level.dump();
    Build();
    Frames(2);
    for (int build = 0; build < 2; ++build) {
        SCOPED_TRACE(build == 0 ? "first build" : "built again");
        const float ladderZ = LevelEndLadder::instance->GetTransform().Position().z;
        ASSERT_FLOAT_EQ(ladderZ, 30.0f);
        std::vector<std::pair<float, bool>> platforms;
        // Objects are expected in record order, and a switched-off platform stays in the list, so
        // it shows up as false rather than missing.
        for (engine::Transform* t : game::LevelManager::Instance->CurrentObjects) {
            if (t->Object().GetComponent<game::PlatformBase>())
                platforms.emplace_back(t->Position().z, t->Object().ActiveInHierarchy());
        }
        const std::vector<std::pair<float, bool>> expected{{5.0f, true},  {25.0f, true},  {35.0f, true},
                                                           {39.5f, true}, {40.5f, false}, {60.0f, false}};
        EXPECT_EQ(platforms, expected);
        game::LevelManager::Instance->CreateLevel();
        Frames(2);
    }
}

}  // namespace
