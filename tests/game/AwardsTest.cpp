/*
 * Checks the order in which end-of-level awards are given, how that order comes from the remote
 * setting, and how the pop-up shows the result. Start stores the setting before the game is built,
 * and GivenNext then advances the list one award at a time. The index of the last award and the
 * all-taken flag carry the progress, and the pop-up derives its pictures, counts and text from
 * them.
 */
#include "GameFixture.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/levelend/AwardPopUp.h"
#include "game/levelend/Awards.h"
#include "game/screens/EndUI.h"

namespace {

using game::Awards;

struct AwardsFixture : GameFixture {
    // A null order leaves the remote setting untouched, while an empty string is stored as a real
    // value, which is a case of its own in the table below. It must be set before Build, where the
    // list is put together.
    void Start(const char* order = nullptr) {
        if (order) services->Remote().Set("levelend_awards", order);
        WriteLevel(1);
        Build();
        Frames(1);
    }
    Awards& List() { return *Awards::instance; }
    // GetNextAward has to run first, because it moves the list on to the award that
    // GetCurrentAwardData then reports.
    std::string GivenNext() {
        engine::SceneObject* trophy = List().GetNextAward(nullptr);
        return trophy ? List().GetCurrentAwardData()->id : std::string("none");
    }
};

TEST_F(AwardsFixture, TheDefaultOrderWrapsAfterTheSeventhAward) {
    Start();
    ASSERT_EQ(List().availableAwards.size(), 7u);
    // The current award already names the first one although nothing has been opened, so the
    // opened count is what tells the two states apart.
    EXPECT_EQ(List().GetCurrentAwardData()->id, "pearlgirl");  // before any award
    EXPECT_EQ(List().GetOpenedAwardCount(), 0);

    EXPECT_EQ(GivenNext(), "pearlgirl");
    EXPECT_EQ(List().LastAwardIndex(), 0);
    EXPECT_EQ(List().GetOpenedAwardCount(), 1);
    EXPECT_TRUE(game::GameManager::awardTaken);
    // Five more bring the index to 5; the seventh award follows at index 6, the end of the list,
    // and still does not count as all taken.
    for (int i = 0; i < 5; ++i) GivenNext();
    EXPECT_EQ(GivenNext(), "monalisa");
    EXPECT_EQ(List().LastAwardIndex(), 6);
    EXPECT_EQ(List().GetOpenedAwardCount(), 7);
    EXPECT_FALSE(List().IsAllAwardsTaken());

    // At the last award a peek names the first and changes nothing.
    EXPECT_EQ(List().GetNextAwardData()->id, "pearlgirl");
    ASSERT_NE(List().PeekNextAward(nullptr), nullptr);
    EXPECT_EQ(List().LastAwardIndex(), 6);

    // The eighth award wraps to index 0. The opened count stays at 7 and does not fall back to 1,
    // because the all-taken flag now decides it, and so both values are saved.
    EXPECT_EQ(GivenNext(), "pearlgirl");
    EXPECT_TRUE(List().IsAllAwardsTaken());
    EXPECT_EQ(List().GetOpenedAwardCount(), 7);
    EXPECT_EQ(services->Prefs().GetInt(Awards::IS_ALL_AWARDS_TAKEN), 1);
    EXPECT_EQ(services->Prefs().GetInt(Awards::LAST_AWARD_INDEX), 0);
}

struct OrderCase {
    const char* name;
    const char* remote;
    std::vector<std::string> expected;
    // Whether a log line naming the setting is expected, which happens only when the default order
    // replaces an unusable one.
    bool logsDefault;
};

class AwardOrder : public AwardsFixture, public testing::WithParamInterface<OrderCase> {};

TEST_P(AwardOrder, FollowsTheRemoteListOfKnownAwards) {
    const OrderCase& c = GetParam();
    // Must exist before Start, since the message is logged while the game is being built.
    engine::LogCapture log;
    Start(c.remote);
    std::vector<std::string> ids;
    for (const auto& award : List().availableAwards) ids.push_back(award.id);
    EXPECT_EQ(ids, c.expected);
    EXPECT_EQ(log.Contains("levelend_awards"), c.logsDefault);
}

const std::vector<std::string> kDefault{"pearlgirl",  "choker",  "diamondring", "oscar",
                                        "queencrown", "bitcoin", "monalisa"};

// Spaces around names are ignored and unknown names are skipped; only a list with no known name at
// all falls back to the default. The closing lambda supplies the test names, which have to be
// unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Table, AwardOrder,
    testing::Values(OrderCase{"Reordered", " oscar , bitcoin,choker ", {"oscar", "bitcoin", "choker"}, false},
                    OrderCase{"UnknownLeftOut", "oscar,goldfish,choker", {"oscar", "choker"}, false},
                    OrderCase{"EmptyUsesTheDefault", "", kDefault, true},
                    OrderCase{"NothingKnownUsesTheDefault", "goldfish;;", kDefault, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AwardsFixture, ATrophyIsANewObjectUnderTheGivenParent) {
    Start("choker,oscar");
    engine::SceneObject& holder = scene.CreateObject("Holder");
    // Only two awards are available here, so index 5 becomes index 1, the oscar.
    engine::SceneObject* trophy = List().GetAward(&holder.GetTransform(), 5);  // clamped to the last
    ASSERT_NE(trophy, nullptr);
    EXPECT_EQ(trophy->GetTransform().Parent(), &holder.GetTransform());
    EXPECT_NE(trophy->GetTransform().Find("oscar"), nullptr);
}

TEST_F(AwardsFixture, ThePopUpShowsTheOpenedAwardsInColourAndTheNewestLarge) {
    Start();
    // Three awards set the last index to 2, so grid items 0 to 2 are in colour, items 3 to 6 are
    // silhouettes, and the large picture shows item 2.
    for (int i = 0; i < 3; ++i) GivenNext();
    game::AwardPopUp& popUp = *game::AwardPopUp::instance;
    popUp.Open();
    ASSERT_TRUE(popUp.main->ActiveSelf());
    for (std::size_t i = 0; i < popUp.gridItems.size(); ++i) {
        const auto& award = List().availableAwards[i];
        EXPECT_EQ(popUp.gridItems[i]->mainImage->sprite, i <= 2 ? award.UIopen : award.UIsilhoutte) << i;
    }
    EXPECT_EQ(popUp.currentAwardtext->text, "3");
    EXPECT_EQ(popUp.maxAwardText->text, "7");
    EXPECT_EQ(popUp.mainAwardImage->sprite, List().availableAwards[2].UIopen);
    EXPECT_EQ(popUp.unlockText->text, popUp.newUnlockString);

    ASSERT_TRUE(host->ClickWidget("AwardContinueButton"));
    EXPECT_FALSE(popUp.main->ActiveSelf());
    EXPECT_TRUE(game::EndUI::Instance->Contents[0]->ActiveSelf())
        << "the end screen carries on with its win panel";

    // 3 + 5 makes eight awards, one more than the list holds. The index is back at 0, yet the
    // whole grid must stay in colour and the text must no longer announce a new unlock.
    for (int i = 0; i < 5; ++i) GivenNext();  // past the last: all taken, the first again
    popUp.Open();
    for (std::size_t i = 0; i < popUp.gridItems.size(); ++i) {
        EXPECT_EQ(popUp.gridItems[i]->mainImage->sprite, List().availableAwards[i].UIopen) << i;
    }
    EXPECT_EQ(popUp.currentAwardtext->text, "7");
    EXPECT_EQ(popUp.unlockText->text, popUp.unlockString);
}

}  // namespace
