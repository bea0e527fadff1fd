/*
 * Checks when the road's money can be taken and what taking it does. Each test places a pooled
 * object in a simulated scene, advances time and reads the collider, whose enabled state tells
 * whether the money can be touched. The tests call OnCollected directly, so no character has to
 * run into anything.
 */
#include "RoadObjectScene.h"
#include "engine/physics/Collider.h"
#include "game/collectables/MoneyCollectable.h"
#include "game/collectables/StaticMoneyCollectable.h"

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

        // Taking the instance from the pool again starts the second pass: the same object must
        // come back with a fresh two seconds, so the loop's first check finds its collider off.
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
    // Were the first wait still counting, 1.0 + 1.5 s would already have passed it. Off at 1.5 s
    // and on at 2.1 s after the return shows a full new wait.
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

}  // namespace
