/*
 * Checks the two offers that can open over the end screen of a won level, one for a civilian and
 * one for a character. Every kind of offer is run against every kind of answer: a level is won,
 * the offer opens, the lose button appears after its delay, and one button is clicked. The test
 * then checks who owns the prize, whether the panel closed onto its shop and whether a tap was
 * reported. OfferKind holds what differs between the offers and Answer holds the expected outcome,
 * so the test body has no branch for a particular offer.
 */
#include "EndScreenFixture.h"

#include "engine/ui/Button.h"
#include "game/economy/CharacterOfferPopUp.h"
#include "game/economy/CivilRewardedPopUp.h"
#include "game/economy/MoneyShopManager.h"
#include "game/economy/ShopItemData.h"
#include "game/economy/ShopManager.h"

#include <functional>
#include <optional>
#include <ostream>

namespace {

using Result = engine::RewardedResult;

const std::string kEnd = "Canvas/Screens/MenuScreens/EndScreen/";

// The two offers of a won level, each brought up by the first win.
struct OfferKind {
    const char* name;
    nlohmann::json remote;
    std::string panel, unlockButton, loseButton, tappedEvent, landing;
    // Functions rather than values, because the constants below are built before any scene exists;
    // EndUI::Instance may be read only once the end screen is up.
    std::function<bool()> opened;
    std::function<bool(const engine::Preferences&)> prizeOwned;
};

const game::CivilRewardedPopUp& CivilPopUp() {
    return *game::EndUI::Instance->civilPopUp;
}

const OfferKind kCivil{"Civilian",
                       {{"civil_offer_show_level_interval", 1}},
                       "CivilOfferPanel",
                       "CivilKeepButton",
                       "CivilLoseButton",
                       "rw_civilpopup_tapped",
                       "Canvas/CivilShopPanel",
                       [] { return CivilPopUp().basePanel->ActiveSelf(); },
                       [](const engine::Preferences& prefs) {
                           return game::MoneyShopManager::IsCivilOwned(prefs, CivilPopUp().data->itemId);
                       }};
// The civilian offer is switched off here so that the character's offer is the one the win brings
// up.
const OfferKind kCharacter{"Character",
                           {{"shop_character_reach_level_interval", 1}, {"civil_offer_popup_active", false}},
                           "CharacterOfferPanel",
                           "CharacterOfferUnlockButton",
                           "CharacterOfferLoseButton",
                           "rw_characterpopup_tapped",
                           "Canvas/CharacterShopPanel",
                           [] { return game::CharacterOfferPopUp::instance->isOpen; },
                           [](const engine::Preferences& prefs) {
                               return game::ShopManager::IsItemOwned(prefs, game::ShopCategory::main,
                                                                     game::ShopItemType::character, 1);
                           }};

// One way of answering the offer, with the state expected afterwards. When adAvailable is false
// the result in ad is never delivered, since no ad starts.
struct Answer {
    const char* name;
    std::optional<Result> ad;  // none: the lose button
    bool adAvailable;
    bool owned, closed;
};

// Only a finished ad gives the prize, while a skipped or failed one still closes the offer. With
// no ad to show, the offer stays open and nothing is given.
const Answer kAnswers[] = {{"Declined", std::nullopt, true, false, true},
                           {"AdFinished", Result::Finished, true, true, true},
                           {"AdSkipped", Result::Skipped, true, false, true},
                           {"AdFailed", Result::Failed, true, false, true},
                           {"NoAdToShow", Result::Finished, false, false, false}};

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in the namespace of the
// type. Failure messages then show the name and not the raw bytes of the struct.
void PrintTo(const OfferKind& kind, std::ostream* out) {
    *out << kind.name;
}
void PrintTo(const Answer& answer, std::ostream* out) {
    *out << answer.name;
}

struct OfferPopUp : EndScreenFixture, testing::WithParamInterface<std::tuple<OfferKind, Answer>> {};

TEST_P(OfferPopUp, DeclineWaitsTwoAndAHalfSecondsAndOnlyAPaidAdGivesThePrize) {
    const auto& [kind, answer] = GetParam();
    nlohmann::json remote = kind.remote;
    remote["dynamic_rewarded_active"] = false;
    remote["leaderboard_active"] = false;
    Start(remote);
    EndLevel(game::GameResult::Win);
    // The civilian's offer opens, and starts its delay, while the screen is still waking.
    for (int frame = 0; frame < 180 && !kind.opened(); ++frame) Frames(1);
    ASSERT_TRUE(kind.opened());
    const std::string lose = kEnd + kind.panel + "/" + kind.loseButton;

    // The wait above stops at the first frame in which the offer is open, so 2.4 s and then 2.6 s
    // fall either side of the 2.5 s delay.
    Seconds(2.4f);
    EXPECT_FALSE(Shown(lose)) << "the offer is seen before it can be declined";
    Seconds(0.2f);
    ASSERT_TRUE(Shown(lose));

    Ads().SetRewardedAvailable(answer.adAvailable);
    if (answer.ad) {
        Ads().SetNextRewardedResult(*answer.ad);
        ASSERT_TRUE(Click(kind.unlockButton));
    } else {
        ASSERT_TRUE(Click(kind.loseButton));
    }
    Frames(2);
    EXPECT_EQ(kind.prizeOwned(Prefs()), answer.owned);
    EXPECT_EQ(!Shown(kEnd + kind.panel), answer.closed);
    EXPECT_EQ(Shown(kind.landing), answer.closed) << "every answer lands in the offer's shop";
    // The tap is reported when an ad starts, whatever its result: skipped and failed ads count, a
    // decline or an unavailable ad does not.
    const bool adStarted = answer.ad && answer.adAvailable;
    EXPECT_EQ(Events(kind.tappedEvent).size(), adStarted ? 1u : 0u);
    if (!answer.closed) {
        const engine::SceneObject* unlock = scene.Find(kind.unlockButton);
        ASSERT_NE(unlock, nullptr);
        EXPECT_TRUE(unlock->GetComponent<engine::Button>()->Interactable())
            << "no ad started: it can be asked again";
    }
}

// Two offers times five answers give ten tests, named like CivilianAdSkipped. GoogleTest needs
// unique names without spaces or punctuation, which also binds the name fields above.
INSTANTIATE_TEST_SUITE_P(Answers, OfferPopUp,
                         testing::Combine(testing::Values(kCivil, kCharacter), testing::ValuesIn(kAnswers)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

}  // namespace
