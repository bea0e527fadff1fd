/*
 * Checks how the thief and the beauty gain, lose and show money, using a small player rig instead
 * of the full game. Touches are delivered by calling the character trigger directly, and the
 * effects are read from the character's money, its carried cubes, the stored wallet, the walk
 * clip, the haptics and the analytics journal. Starting a level on the rig empties what the
 * characters hold, but the wallet and the journal live on, so tests reset or offset those
 * themselves. The look-ahead tests add trigger boxes and a ray manager to the same rig to check
 * the warning marks.
 */
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/RectTransform.h"
#include "game/collectables/MathCollectable.h"
#include "game/core/RaycastManager.h"

#include "PlayerRig.h"

#include <gtest/gtest.h>

namespace {

using game::CollectableType;

// The scene is declared before the rig because the rig is built from it and members are
// initialised in that order. A level is already running when each test body begins.
struct CharacterTest : ::testing::Test {
    gametest::GameTestScene t;
    gametest::PlayerRig rig{t};

    CharacterTest() { rig.StartLevel(); }
    int Wallet() { return t.Prefs().GetInt("Money"); }
    std::size_t Cubes(game::Character* c) { return c->carrier->CurrentCubes.size(); }
    // The carrying walk is an override of the "walk" clip, so the current override tells which of
    // the two walks is in use.
    engine::ClipPtr WalkClip(game::Character* c) {
        return c->animationController->animatorOverrideController->GetOverride("walk");
    }
    // A road object of the type, touched by the character.
    game::CollectableBase& Touch(game::Character* c, CollectableType type) {
        // A new object for each touch, because a collectable already marked as collected would be
        // ignored.
        engine::SceneObject& o = t.scene.CreateObject("Thing");
        auto& collectable = o.AddComponent<game::CollectableBase>();
        collectable.data = std::make_shared<game::CollectableData>(game::CollectableData{type});
        game::CharacterTrigger::Collect(*c, collectable);
        return collectable;
    }
    // Returns every hit logged since the scene was made, in order, not just those of the current
    // level.
    std::vector<std::string> Hits() {
        std::vector<std::string> kinds;
        for (const auto& e : t.services->Journal().EventsNamed("character_hit"))
            kinds.push_back(e.params["item"]);
        return kinds;
    }
};

// Cubes are counted from each gain by itself, not from the total. One gain of 25 gives 2 cubes,
// but five gains of 5 give none, though both end with 25 money.
TEST_F(CharacterTest, OneCubePerFullTenOfEachGainAndEveryGainInTheWallet) {
    struct Case {
        std::vector<int> gains;
        int money;
        std::size_t cubes;
    };
    const Case cases[] = {
        {{9}, 9, 0}, {{10}, 10, 1}, {{25}, 25, 2}, {{5, 5, 5, 5, 5}, 25, 0}, {{400}, 400, 40}};
    for (const Case& c : cases) {
        rig.StartLevel();
        // Starting a level does not clear the wallet, so it is set to zero here to let each case
        // compare it with its own gains.
        t.Prefs().SetInt("Money", 0);
        for (int gain : c.gains) rig.thief->IncreaseMoney(gain);
        EXPECT_EQ(rig.thief->money, c.money);
        EXPECT_EQ(Cubes(rig.thief), c.cubes) << c.money;
        EXPECT_EQ(Wallet(), c.money);
        // Holds for the gain of 9 as well: any money held changes the walk, even without a cube to
        // show.
        EXPECT_EQ(WalkClip(rig.thief), rig.moneyWalkAnim);
    }
}

// The wallet starts at 50 and three gains of 10 bring it to 80. A hit of 100 takes the 30 the
// thief holds and the wallet ends at 0, not at the 50 that losing only those 30 would leave;
// neither amount goes below zero.
TEST_F(CharacterTest, AHitForMoreThanItHoldsEmptiesTheCharacterAndTheWalletDropsByTheFullHit) {
    t.Prefs().SetInt("Money", 50);
    for (int i = 0; i < 3; ++i) rig.thief->IncreaseMoney(10);
    ASSERT_EQ(Wallet(), 80);
    ASSERT_EQ(Cubes(rig.thief), 3u);
    rig.thief->SpawnMoneyCollectableOnHit(100, true);
    EXPECT_EQ(rig.thief->money, 0);
    EXPECT_EQ(Cubes(rig.thief), 0u);
    EXPECT_EQ(Wallet(), 0);
    EXPECT_EQ(WalkClip(rig.thief), rig.walkAnim);
    EXPECT_TRUE(rig.thief->animationController->animator->GetBool("stumble"));
    EXPECT_EQ(t.services->GetHaptics().Count(engine::HapticKind::Medium), 1);
    // The heavy pulse comes a little after the medium one that marks the hit itself, so time must
    // pass before it is counted.
    t.Run(0.3f);
    EXPECT_EQ(t.services->GetHaptics().Count(engine::HapticKind::Heavy), 1);
}

// Unlike a hit on a character that holds something, this one leaves the wallet at 70, because with
// nothing in hand there is nothing to charge.
TEST_F(CharacterTest, AHitWithNoMoneyCostsNothingButStillShakesAndStumbles) {
    t.Prefs().SetInt("Money", 70);
    rig.beauty->SpawnMoneyCollectableOnHit(100, true);
    EXPECT_EQ(Wallet(), 70);
    EXPECT_TRUE(rig.beauty->animationController->animator->GetBool("stumble"));
    EXPECT_EQ(t.services->GetHaptics().Count(engine::HapticKind::Medium), 1);
}

TEST_F(CharacterTest, EachRoleReactsToGuardsBankcasesBagsAndBoxesInItsOwnWay) {
    struct Case {
        CollectableType type;
        int beautyChange, thiefChange;
        std::vector<std::string> hits;  // analytics, beauty's touch first
    };
    // The same object can pay one role and cost the other: a guard takes the beauty from 200 to
    // 300 and the thief from 200 to 100. Only touches that cost money appear among the hits, so
    // the box is listed twice and the bag not at all.
    const Case cases[] = {
        {CollectableType::guard, +100, -100, {"guard"}},
        {CollectableType::bankcase, -100, +400, {"safe"}},
        {CollectableType::bag, 0, +50, {}},
        {CollectableType::boxobstacle, -100, -100, {"box", "box"}},
    };
    for (const Case& c : cases) {
        rig.StartLevel();
        // The journal keeps the hits of earlier cases, so only the entries after this count belong
        // to the current one.
        const std::size_t hitsBefore = Hits().size();
        // Both begin with 200 so that a loss of 100 shows in full instead of stopping at zero.
        rig.beauty->IncreaseUpgradedMoney(200);
        rig.thief->IncreaseUpgradedMoney(200);
        Touch(rig.beauty, c.type);
        Touch(rig.thief, c.type);
        EXPECT_EQ(rig.beauty->money, 200 + c.beautyChange) << static_cast<int>(c.type);
        EXPECT_EQ(rig.thief->money, 200 + c.thiefChange) << static_cast<int>(c.type);
        const auto hits = Hits();
        EXPECT_EQ(std::vector<std::string>(hits.begin() + static_cast<long>(hitsBefore), hits.end()), c.hits);
    }
}

// Replaces the usual reaction with a bare count. It does not mark itself as collected, so the test
// decides when that happens.
struct CountingCollectable : game::CollectableBase {
    int collectedBy = 0;
    void OnCollected(game::CharacterStat) override { ++collectedBy; }
};

TEST_F(CharacterTest, ACollectedObjectIsIgnoredEntirely) {
    auto& safe = t.scene.CreateObject("Safe").AddComponent<CountingCollectable>();
    safe.data = std::make_shared<game::CollectableData>(game::CollectableData{CollectableType::bankcase});
    game::CharacterTrigger::Collect(*rig.thief, safe);
    EXPECT_EQ(safe.collectedBy, 1);
    // From here on the trigger must skip both the callback and the payout: the count stays 1 and
    // the money stays at the 400 of the first touch.
    safe.collected = true;
    game::CharacterTrigger::Collect(*rig.thief, safe);
    EXPECT_EQ(safe.collectedBy, 1);
    EXPECT_EQ(rig.thief->money, 400);
}

// One gate serves both characters, each with its own sum. Tripling 35 gives 105, a gain of 70; the
// 35 brought 3 cubes and the 70 brings 7 more.
TEST_F(CharacterTest, GatesChangeEachCharactersOwnMoney) {
    auto& gate = t.scene.CreateObject("Gate").AddComponent<game::MathCollectable>();
    gate.colData = std::make_shared<game::MathColData>(game::MathColData{game::MathColType::mult, 3, 0});
    rig.thief->IncreaseUpgradedMoney(35);
    game::CharacterTrigger::Collect(*rig.thief, gate);
    game::CharacterTrigger::Collect(*rig.beauty, gate);
    EXPECT_EQ(rig.thief->money, 105);
    EXPECT_EQ(Cubes(rig.thief), 3u + 7u);
    EXPECT_EQ(rig.beauty->money, 0);  // three times nothing, but she walks with money now
    EXPECT_EQ(WalkClip(rig.beauty), rig.moneyWalkAnim);

    // Changes the data the gate already holds, so the same object now acts as a divider.
    gate.colData->colType = game::MathColType::div;
    gate.colData->val = 3;
    rig.thief->IncreaseUpgradedMoney(-5);  // 100
    game::CharacterTrigger::Collect(*rig.thief, gate);
    // The expected 67 is 100 less 33: a div gate of 3 takes a third away rather than leaving a
    // third.
    EXPECT_EQ(rig.thief->money, 67);
}

TEST_F(CharacterTest, WithoutStumblingAHitStopsTheGroupAfterAPushBack) {
    t.Remote().Set("stumble_on_hit", false);
    // The push back acts on a rigid body, so one is attached here. Gravity is switched off to
    // leave the push as the thing being measured.
    auto& body = rig.player->Object().AddComponent<engine::RigidBody>();
    body.SetUseGravity(false);
    rig.movement->Rb = &body;
    rig.thief->SpawnMoneyCollectableOnHit(100, true);
    EXPECT_FALSE(rig.movement->IsMovingForward);
    // The push is read after two frames, not straight after the hit, although forward movement has
    // stopped by then already.
    t.Frames(2);
    EXPECT_NEAR(body.Velocity().z, -15.0f, 1e-3f);
    EXPECT_FALSE(rig.thief->animationController->animator->GetBool("stumble"));
    // The two runs bracket the end of the pause: still halted after about 0.7 seconds, moving
    // again by about 0.8.
    t.Run(0.7f);
    EXPECT_FALSE(rig.movement->IsMovingForward);
    t.Run(0.1f);
    EXPECT_TRUE(rig.movement->IsMovingForward);
}

TEST_F(CharacterTest, AResetEmptiesTheRunAndTheWalkTurnsPlain) {
    rig.beauty->IncreaseMoney(120);
    rig.StartLevel();
    EXPECT_EQ(rig.beauty->money, 0);
    EXPECT_EQ(Cubes(rig.beauty), 0u);
    // A fresh look plays the asset's own walk, the plain one.
    EXPECT_NE(WalkClip(rig.beauty), rig.moneyWalkAnim);
    EXPECT_EQ(rig.player->GetTotalCollectedMoneyInLevel(), 0);
}

// The look is compared by pointer, so hiding the old one and building an equal copy would fail.
// The count of one shows that no second look was stored beside it.
TEST_F(CharacterTest, TheActiveSetsLookIsMadeOnceAndWornAgain) {
    engine::SceneObject* first = rig.thief->lastVisual;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "ThiefLook");
    EXPECT_EQ(rig.beauty->lastVisual->Name(), "BeautyLook");
    rig.player->UpdateCharacters();
    EXPECT_EQ(rig.thief->lastVisual, first);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(rig.thief->availableCharacterVisuals.size(), 1u);
}

TEST_F(CharacterTest, LevelEventsTurnTheCoupleToTheCameraAndBack) {
    rig.gameManager->OnLevelCreated.Raise();
    EXPECT_NEAR(rig.thief->GetTransform().LocalEulerAngles().y, 180.0f, 1e-3f);
    rig.gameManager->OnLevelStarted.Raise();
    EXPECT_NEAR(rig.thief->GetTransform().LocalEulerAngles().y, 0.0f, 1e-3f);
}

TEST_F(CharacterTest, TheEndDancesOnAWinAndIdlesOnAFailUnlessFailsDance) {
    // The result is set on the game manager and also passed to the call, so both agree whichever
    // one is consulted.
    rig.gameManager->result = game::GameResult::Win;
    rig.player->OnLevelEnded(game::GameResult::Win);
    EXPECT_EQ(rig.thief->animationController->animator->GetCurrentStateName(), "dance");
    rig.gameManager->result = game::GameResult::Fail;
    rig.player->OnLevelEnded(game::GameResult::Fail);
    EXPECT_EQ(rig.thief->animationController->animator->GetCurrentStateName(), "Idle");
    // Repeats the same fail with the switch on, so the change from idling to dancing comes from
    // the setting alone.
    t.Remote().Set("fail_dance_animation_active", true);
    rig.player->OnLevelEnded(game::GameResult::Fail);
    EXPECT_EQ(rig.beauty->animationController->animator->GetCurrentStateName(), "dance");
}

// The look-ahead ray: a guard ahead warns the thief, a bankcase the beauty.
struct LookAheadTest : CharacterTest {
    std::array<engine::RectTransform*, 2> Marks(const char* owner) {
        std::array<engine::RectTransform*, 2> marks{};
        for (auto& mark : marks) {
            auto& o = t.scene.CreateObject(std::string(owner) + "Mark", nullptr, false);
            mark = &o.AddComponent<engine::RectTransform>();
        }
        return marks;
    }
    // Puts a tagged trigger box six units down the road. In these tests x = 1 is the thief's lane
    // and x = -1 the beauty's, so x decides whose ray can meet it.
    void PlaceAhead(CollectableType type, float x) {
        engine::SceneObject& o = t.scene.CreateObject("Ahead");
        o.SetTag("Collectable");
        o.GetTransform().SetPosition({x, 1.0f, 6.0f});
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.SetTrigger(true);
        box.SetSize({1.0f, 2.0f, 1.0f});
        o.AddComponent<game::CollectableBase>().data =
            std::make_shared<game::CollectableData>(game::CollectableData{type});
    }
    // The setting and the marks are in place before OnCreate is called by hand on both characters,
    // so that they start out with them. Forward movement is stopped so that the distance to the
    // placed objects does not change while frames pass.
    void Rebuild(bool exclamations) {
        t.Remote().Set("exclamation_mark_active", exclamations);
        t.scene.CreateObject("Rays").AddComponent<game::RaycastManager>();
        rig.beauty->excMarks = Marks("Beauty");
        rig.thief->excMarks = Marks("Thief");
        rig.beauty->OnCreate();
        rig.thief->OnCreate();
        rig.movement->IsMovingForward = false;
    }
};

// A guard costs the thief money and a bankcase costs the beauty, so each stands in the lane of the
// one it hurts.
TEST_F(LookAheadTest, EachCharacterWarnsOnlyOfWhatHurtsIt) {
    Rebuild(true);
    PlaceAhead(CollectableType::guard, 1.0f);
    PlaceAhead(CollectableType::bankcase, -1.0f);
    t.Frames(3);
    EXPECT_TRUE(rig.thief->excMarkOpen);
    EXPECT_TRUE(rig.thief->usedExMarks[0]->Object().ActiveSelf());
    EXPECT_TRUE(rig.beauty->excMarkOpen);
    EXPECT_TRUE(t.scene.Tweens().IsTweening("exc1"));
}

// A guard pays the beauty, so she needs no warning, and it stands outside the thief's lane, so he
// gets none either.
TEST_F(LookAheadTest, AGuardInTheBeautysLaneDoesNotWarnHer) {
    Rebuild(true);
    PlaceAhead(CollectableType::guard, -1.0f);
    t.Frames(3);
    EXPECT_FALSE(rig.beauty->excMarkOpen);
    EXPECT_FALSE(rig.thief->excMarkOpen);
}

// The guard stands where it does open the thief's mark in the first test, so only the setting can
// keep it closed.
TEST_F(LookAheadTest, SwitchedOffTheMarksNeverOpen) {
    Rebuild(false);
    PlaceAhead(CollectableType::guard, 1.0f);
    t.Frames(3);
    EXPECT_FALSE(rig.thief->excMarkOpen);
}

}  // namespace
