#include "RoadObjectScene.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/collectables/MoneyCollectable.h"
#include "game/collectables/StaticMoneyCollectable.h"
#include "game/player/CharacterTrigger.h"

#include <gtest/gtest.h>

namespace {

using content::TemplateIds::kMoneyPickUp;
using content::TemplateIds::kMoneyPile;
using game::CharacterStat;

TEST(MoneyCollectable, CanBeTakenOnlyTwoSecondsAfterItAppearsEveryTimeItAppears) {
    gametest::RoadObjectScene t;
    // Placed by a level, and scattered again later from the same pool.
    t.BuildLevel({t.Record(kMoneyPickUp, {0.0f, 0.0f, 4.0f})});
    auto* pickUp = t.scene.FindObjectOfType<game::MoneyCollectable>();
    ASSERT_NE(pickUp, nullptr);
    for (int appearance = 0; appearance < 2; ++appearance) {
        SCOPED_TRACE(appearance);
        EXPECT_FALSE(pickUp->col->Enabled());
        t.Run(1.9f);
        EXPECT_FALSE(pickUp->col->Enabled());
        t.Run(0.2f);
        EXPECT_TRUE(pickUp->col->Enabled());

        pickUp->OnCollected(CharacterStat::good);
        EXPECT_FALSE(pickUp->Object().ActiveSelf());
        EXPECT_FALSE(pickUp->col->Enabled());
        EXPECT_EQ(t.Haptics(engine::HapticKind::Medium), appearance + 1);

        engine::Transform* scattered = t.levels->GetPrefabInstanceWithID(kMoneyPickUp);
        ASSERT_EQ(scattered, &pickUp->GetTransform());
    }
}

TEST(MoneyCollectable, APickUpPutAwayDuringItsGraceStaysOffWhenItComesBack) {
    gametest::RoadObjectScene t;
    auto& pickUp = t.Place<game::MoneyCollectable>(kMoneyPickUp);
    t.Run(1.0f);
    pickUp.Object().SetActive(false);
    t.Run(1.5f);
    pickUp.Object().SetActive(true);
    t.Run(1.5f);
    EXPECT_FALSE(pickUp.col->Enabled());
    t.Run(0.6f);
    EXPECT_TRUE(pickUp.col->Enabled());
}

TEST(StaticMoneyCollectable, PileIsTakenAtOnceWholeAndBurstsFiveBills) {
    gametest::RoadObjectScene t;
    auto& pile = t.Place<game::StaticMoneyCollectable>(kMoneyPile, {1.0f, 0.0f, 6.0f});
    t.Frames(1);
    EXPECT_TRUE(pile.col->Enabled());
    EXPECT_EQ(pile.moneyToGive, 150);
    pile.OnCollected(CharacterStat::bad);
    EXPECT_FALSE(pile.Object().ActiveSelf());
    EXPECT_EQ(pile.fallingMoney->moneyFalls.size(), 5u);
    EXPECT_EQ(t.Haptics(engine::HapticKind::Heavy), 1);
}

// What the player sees of the money: one icon per bill of a burst, flying to the
// counter, which shows the wallet.
TEST(FallingMoney, EachTakenObjectSendsItsIconsToTheCounter) {
    struct Case {
        const char* name;
        int prefabId;
        CharacterStat role;
        int icons;
    };
    const Case cases[] = {
        {"safe", content::TemplateIds::kBankcase, CharacterStat::bad, 8},
        {"bag", content::TemplateIds::kBag, CharacterStat::bad, 5},
        {"civilian", content::TemplateIds::Civilian(3), CharacterStat::good, 5},
        {"money pile", kMoneyPile, CharacterStat::good, 5},
        {"money pick-up", kMoneyPickUp, CharacterStat::good, 1},
        {"bag wobbled by the beauty", content::TemplateIds::kBag, CharacterStat::good, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gametest::CoupleRoadScene t;
        game::MoneyUI& counter = t.AddMoneyCounter();
        auto& object = t.Place<game::CollectableBase>(c.prefabId, {0.0f, 0.0f, 5.0f});
        t.Frames(2);
        game::Character& character =
            c.role == CharacterStat::good ? static_cast<game::Character&>(*t.rig.beauty) : *t.rig.thief;
        game::CharacterTrigger::Collect(character, object);
        t.Run(0.3f);
        EXPECT_EQ(t.FlyingIcons(), c.icons);
        EXPECT_EQ(counter.moneyText->text, std::to_string(t.Wallet()));
        t.Run(1.2f);
        EXPECT_EQ(t.FlyingIcons(), 0);  // all landed
    }
}

}  // namespace
