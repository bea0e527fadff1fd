/*
 * Checks civilians on the road: where their money value comes from, how they react to each role,
 * and that the shipped list has a template for each record. Most tests place a civilian in a small
 * road scene, call its collected handler directly and let time run before looking at its parts. A
 * civilian starts with a fixed worth and replaces it from the money shop after a short delay, so
 * the moment of reading matters.
 */
#include "RoadObjectScene.h"
#include "content/templates/RoadObjectPictures.h"
#include "engine/anim/Animator.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "game/collectables/CivilCollectable.h"
#include "game/economy/CivilItemJson.h"
#include "game/economy/MoneyShopManager.h"

#include <gtest/gtest.h>

namespace {

using game::CharacterStat;
using game::CivilCollectable;
namespace Ids = content::TemplateIds;

// Fills in just the id and the money; the other fields of each record keep their defaults.
game::ShopCivilItemData Civilians(std::initializer_list<std::pair<int, int>> idsAndMoney) {
    game::ShopCivilItemData data;
    for (const auto& [id, money] : idsAndMoney) {
        auto record = std::make_shared<game::ShopCivilItemDataDetail>();
        record->itemId = id;
        record->money = money;
        data.items.push_back(record);
    }
    return data;
}

TEST(CivilCollectable, TakesItsWorthFromTheShopATenthOfASecondAfterAppearing) {
    // The shop knows civilian 3; civilian 8 has a template but no shop record.
    const auto templates = Civilians({{3, 0}, {8, 0}});
    // The templates carry a worth of 0, so neither the starting 100 nor the later 250 can have
    // come from them.
    gametest::RoadObjectScene t(templates);
    auto& shop = t.Spawn<game::MoneyShopManager>("MoneyShop", [](game::MoneyShopManager& s) {
        s.civilItemData = std::make_shared<game::ShopCivilItemData>(Civilians({{3, 250}}));
    });

    t.BuildLevel(
        {t.Record(Ids::Civilian(3), {-1.0f, 0.0f, 6.0f}), t.Record(Ids::Civilian(8), {1.0f, 0.0f, 6.0f})});
    auto* known = t.scene.FindObjectOfType<CivilCollectable>();
    ASSERT_NE(known, nullptr);
    ASSERT_EQ(known->itemId, 3);
    // Asserting both ids guards the lookup order: if the search returned the civilians the other
    // way round, the test would stop here instead of comparing the wrong one.
    auto* unknown = t.scene.FindObjectsOfType<CivilCollectable>().back();
    ASSERT_EQ(unknown->itemId, 8);
    // Touched at once, a fresh civilian gives the starting 100.
    EXPECT_EQ(known->money, 100);
    // Slightly more than the tenth of a second, so the delayed reload has happened.
    t.Run(0.12f);
    EXPECT_EQ(known->money, 250);
    EXPECT_EQ(unknown->money, 100);

    // Reused in the next level after the shop's worth changed: the old worth until the reload.
    shop.civilItemData = std::make_shared<game::ShopCivilItemData>(Civilians({{3, 400}}));
    t.BuildLevel({t.Record(Ids::Civilian(3), {0.0f, 0.0f, 6.0f})});
    // The same pointer proves the object was reused rather than made again, which is why it still
    // holds 250 before its reload.
    ASSERT_EQ(t.scene.FindObjectOfType<CivilCollectable>(), known);
    EXPECT_EQ(known->money, 250);
    t.Run(0.12f);
    EXPECT_EQ(known->money, 400);
}

TEST(CivilCollectable, ThiefRobsAndTheBeautyCharmsBothOnceAndTheCivilianStays) {
    struct Case {
        CharacterStat role;
        bool hearts;
        bool charmed;
    };
    // The thief's case has hearts switched on to show that robbing never brings them; the last
    // case shows that a charmed civilian goes without them when they are off.
    const Case cases[] = {{CharacterStat::bad, true, false},
                          {CharacterStat::good, true, true},
                          {CharacterStat::good, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "role " << static_cast<int>(c.role) << ", hearts " << c.hearts);
        gametest::RoadObjectScene t;
        t.Remote().Set("love_particle_active", c.hearts);
        auto& civil = t.Place<CivilCollectable>(Ids::Civilian(3), {0.0f, 0.0f, 6.0f});
        t.Run(0.2f);
        // Taken before the touch, so the later comparison shows that the civilian neither moved
        // nor was hidden.
        const glm::vec3 at = civil.GetTransform().Position();
        civil.OnCollected(c.role);
        t.Run(0.5f);

        EXPECT_FALSE(civil.col->Enabled());  // the other character gets nothing more
        EXPECT_FALSE(civil.visualMoneyStack->ActiveSelf());
        EXPECT_EQ(civil.fallingMoney->moneyFalls.size(), 5u);
        EXPECT_EQ(t.Haptics(engine::HapticKind::Heavy), 1);
        EXPECT_TRUE(civil.Object().ActiveSelf());
        EXPECT_EQ(civil.GetTransform().Position(), at);
        EXPECT_EQ(civil.animator->GetCurrentStateName(), c.charmed ? "charmed" : "robbed");
        EXPECT_EQ(civil.rend->material->mainTexture,
                  c.charmed ? content::Pictures::kCivilClothesLove : content::Pictures::kCivilClothes);
        // This object belongs to the robbery: it appears when the thief takes the money and stays
        // hidden when the beauty charms.
        EXPECT_EQ(civil.afterTriggerObjects.front()->ActiveSelf(), !c.charmed);
        EXPECT_EQ(civil.loveParticle->ActiveSelf(), c.charmed && c.hearts);
    }
}

TEST(CivilCollectable, TheCharmedIdlePlaysTheLoveClipInPlaceOfIdle2) {
    gametest::RoadObjectScene t;
    auto& civil = t.Place<CivilCollectable>(Ids::Civilian(3));
    t.Frames(2);
    // Without this, a missing clip on both sides would compare equal as null at the end.
    ASSERT_NE(civil.loveIdleAnim, nullptr);
    civil.OnCollected(CharacterStat::good);
    t.Run(0.4f);
    // A single clip means that any blend from the previous state is over, so the front entry is
    // the idle itself.
    const auto clips = civil.animator->GetCurrentClips();
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips.front().clip, civil.loveIdleAnim);
}

// Runs on the shipped civilian list, so a record whose template is missing or carries another id
// shows up here.
TEST(CivilCollectable, EveryRecordOfTheCivilianListHasItsOwnTemplate) {
    const game::ShopCivilItemData list =
        game::LoadCivilItems(COUPLE_RUNNER_CONTENT_DIR "/data/civilians.json").Value();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(list.items.empty());
    gametest::RoadObjectScene t(list);
    for (const auto& record : list.items) {
        SCOPED_TRACE(record->civilName);
        const game::PrefabData* prefab = t.levels->GamePrefabDatas.Find(Ids::Civilian(record->itemId));
        ASSERT_NE(prefab, nullptr);
        // Looks at the prototype itself, so no civilian has to be placed in a level.
        const auto* civil = prefab->Prefab->Prototype().GetComponent<CivilCollectable>();
        ASSERT_NE(civil, nullptr);
        EXPECT_EQ(civil->itemId, record->itemId);
        EXPECT_EQ(civil->data->type, game::CollectableType::civil);
    }
}

}  // namespace
