/*
 * Exercises the character shop inside a complete game built by the fixture. Won levels add points
 * to one set at a time, a set with enough points can be unlocked by a rewarded ad, and wearing a
 * set changes the couple, the guard's face and the upgrade button together. Tests act through
 * widget clicks, a queued finger or direct manager calls, then read back the cards, the scene
 * objects and the stored preferences. Start must run before the shop, progression or level helpers
 * are used, because they go through instances that exist only in a built game.
 */
#include "GameFixture.h"

#include "engine/anim/ParticleEffect.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/input/Input.h"
#include "engine/services/RecordingAdService.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/collectables/GuardCollectable.h"
#include "game/economy/ShopCharacterProggression.h"
#include "game/economy/ShopCharactersUI.h"
#include "game/economy/ShopItem.h"
#include "game/economy/ShopManager.h"
#include "game/economy/UpgradeButton.h"
#include "game/economy/UpgradeManager.h"
#include "game/flow/CameraManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/player/Character.h"
#include "game/player/PlayerController.h"
#include "game/screens/MainStateMachine.h"

namespace {

using game::GameState;
using game::ShopCategory;
using game::ShopItem;
using game::ShopItemType;
using game::ShopManager;
using State = ShopItem::State;

// The shipped sets in the default order: FREE (free), DOUBLE TROUBLE (1), LADY FORTUNE (2),
// QUEEN T (3), BEAUTY & THIEF (4); a level with the couple and a guard.
struct CharacterShop : GameFixture {
    // The cast to a reference throws std::bad_cast if the fixture supplies another ad service, so
    // a wrong setup fails at once instead of leaving tests without control over ad results.
    engine::RecordingAdService& ads = dynamic_cast<engine::RecordingAdService&>(services->Ads());
    engine::QueuedInputSource finger;

    void SetUp() override {
        WriteLevel(1, nlohmann::json::array({Placed(1, 8), Placed(10, 30)}));
        WriteLevel(2);
    }
    // Kept apart from SetUp so that a test can write preferences, such as an owned set, before the
    // game is built. The finger can only be attached once the scene's input is there.
    void Start() {
        Build();
        scene.GetInput().AddSource(finger);
        Frames(2);
    }
    ShopManager& Shop() const { return *ShopManager::instance; }
    game::ShopCharacterProggression& Progression() const {
        return *game::ShopCharacterProggression::instance;
    }
    // Searches by item id instead of position, skipping cards that have no data. On a miss it
    // records a failure without stopping the test and returns the first card, since a reference
    // must refer to something; this needs at least one grid with one card.
    ShopItem& Card(int id) const {
        for (game::ShopCategoryGrid* grid : Shop().charactersUI->grids) {
            for (ShopItem* card : grid->items) {
                if (card->data && card->data->itemId == id) return *card;
            }
        }
        ADD_FAILURE() << "no card shows set " << id;
        return *Shop().charactersUI->grids[0]->items[0];
    }
    int Active() const { return Shop().GetActiveItemIndex(ShopCategory::main, ShopItemType::character); }
    // Asks for the set in progress again before each point, so a long streak spills over from a
    // full set into the next. Once all sets are full the id is -1, and that is passed on as it is.
    void Wins(int count) {
        for (int i = 0; i < count; ++i)
            Progression().SetCharacterProgress(Progression().GetCurrentProggressingItemId());
    }
    // A failed ASSERT leaves only this helper, not the calling test, so the caller goes on and its
    // own checks fail as well.
    void Open() {
        ASSERT_TRUE(host->ClickWidget("ShopButton"));
        Frames(1);
    }
    std::vector<State> States(std::initializer_list<int> ids) const {
        std::vector<State> states;
        for (int id : ids) states.push_back(Card(id).CurrentState());
        return states;
    }
    game::Character& Thief() const {
        return *game::LevelManager::Instance->currentPlayer()->characters[game::kThiefIndex];
    }
};

// Each set needs four points of its own, while the card shows the running total of wins: 4, 8, 12
// and 16.
TEST_F(CharacterShop, WinsReachTheSetsOneAfterAnother) {
    Start();
    EXPECT_EQ(Progression().GetCurrentProggressingItemId(), 1);
    Open();
    EXPECT_EQ(States({0, 1, 2, 3, 4}), (std::vector<State>{State::selected, State::locked, State::locked,
                                                           State::locked, State::locked}))
        << "only the free set is owned on a fresh install";
    for (auto [id, reach] : {std::pair{1, "4"}, {2, "8"}, {3, "12"}, {4, "16"}})
        EXPECT_EQ(Card(id).reachLevelText->text, reach) << "set " << id;
    EXPECT_EQ(Card(1).progressText->text, "0/4");
    EXPECT_FALSE(Card(2).progressText->Object().ActiveSelf()) << "only the set in progress counts";

    struct Row {
        int wins;  // in total
        std::vector<int> points;
        int inProgress;
    };
    // Rows carry on from one another without a reset. Six wins fill set 1 with 4 and leave 2 in
    // set 2; the seventeenth win has no set left to go to and must change nothing.
    for (const Row& row : {Row{3, {3, 0, 0, 0}, 1}, Row{4, {4, 0, 0, 0}, 2}, Row{6, {4, 2, 0, 0}, 2},
                           Row{16, {4, 4, 4, 4}, -1}, Row{17, {4, 4, 4, 4}, -1}}) {
        // Plays only the wins still missing from the row's total, taking the points already given
        // as wins so far. For the row of 6 that is 6 - 4 - 0 = 2, and for the row of 17 it is 17 -
        // 16 = 1.
        Wins(row.wins - Progression().GetCharacterProgress(1) - Progression().GetCharacterProgress(2) -
             Progression().GetCharacterProgress(3) - Progression().GetCharacterProgress(4));
        for (int id = 1; id <= 4; ++id)
            EXPECT_EQ(Progression().GetCharacterProgress(id), row.points[id - 1])
                << row.wins << " wins, set " << id;
        EXPECT_EQ(Progression().GetCurrentProggressingItemId(), row.inProgress) << row.wins << " wins";
    }
    // Reaching a set and owning it are separate: sixteen wins reach all four, but each still has
    // to be unlocked.
    EXPECT_TRUE(Progression().AllCharactersReachedToLevel());
    EXPECT_FALSE(Progression().AllCharactersOwned());
    // The points were added while the shop was already open, so the cards are told to refresh
    // before their states are read.
    Shop().charactersUI->UpdateUI();
    EXPECT_EQ(States({1, 2}), (std::vector<State>{State::rewarded, State::rewarded}));
}

TEST_F(CharacterShop, AWonLevelGivesTheSetInProgressAPointALostOneDoesNot) {
    Start();
    // The expected points are running totals: the win gives 1, the fail keeps 1, the next win
    // gives 2.
    for (auto [result, points] : {std::pair{game::GameResult::Win, 1}, std::pair{game::GameResult::Fail, 1},
                                  std::pair{game::GameResult::Win, 2}}) {
        // The previous round ended in the end game state, so each round goes back to the start
        // screen before tapping to start.
        game::GameManager::Instance->MainStateMachine->SetMenuState(game::MenuStates::StartUI);
        Frames(1);
        ASSERT_TRUE(host->ClickWidget("TapToStartButton"));
        Frames(1);
        // Ends the run directly instead of playing it, then waits long enough for the end game
        // state to be reached, which the next assertion confirms.
        game::GameManager::Instance->GameOver(result);
        Seconds(3.0f);
        ASSERT_EQ(game::GameManager::State(), GameState::Endgame);
        EXPECT_EQ(Progression().GetCharacterProgress(1), points);
    }
}

TEST_F(CharacterShop, AReachedSetUnlocksForAFinishedAdAndIsWornAtOnce) {
    Start();
    Wins(4);
    Open();
    ASSERT_EQ(Card(1).CurrentState(), State::rewarded);
    // The result has to be set before the click, because the click is what requests the ad.
    ads.SetNextRewardedResult(engine::RewardedResult::Skipped);
    ASSERT_TRUE(host->ClickWidget("ShopItem1Unlock"));
    Frames(2);
    EXPECT_FALSE(ShopManager::IsItemOwned(services->Prefs(), ShopCategory::main, ShopItemType::character, 1));
    EXPECT_EQ(Card(1).CurrentState(), State::rewarded) << "a skipped ad leaves the set reached";

    ads.SetNextRewardedResult(engine::RewardedResult::Finished);
    ASSERT_TRUE(host->ClickWidget("ShopItem1Unlock"));
    Frames(2);
    // Checks the raw preference keys, since renaming them would lose what players already own.
    // Ownership has one key per set with the id at the end, while the worn set is a single key
    // holding the id.
    EXPECT_EQ(services->Prefs().GetInt("shopownedmaincharacter1"), 1);
    EXPECT_EQ(services->Prefs().GetInt("shopmaincharacter"), 1);
    EXPECT_EQ(States({0, 1}), (std::vector<State>{State::owned, State::selected}));
    // Both taps are logged, including the one whose ad was skipped, so the event counts attempts
    // and not rewards.
    const auto taps = Events("rw_character_shopitem_tapped");
    ASSERT_EQ(taps.size(), 2u);
    EXPECT_EQ(taps[0].params["item"], "1");
    EXPECT_TRUE(Shop().charactersUI->spawnParticles[0]->IsPlaying()) << "the new set appears in sparkles";
}

TEST_F(CharacterShop, WearingASetChangesTheCoupleTheFacesAndThePortraitsAtOnce) {
    // Ownership is stored before the game is built, so the shop starts with set 3 owned but not
    // worn.
    ShopManager::SetItemOwned(services->Prefs(), ShopCategory::main, ShopItemType::character, 3);
    Start();
    Seconds(0.2f);  // faces take the active set shortly after they are placed
    // The lambda is called on the spot, so the pointer is set once and stays null if the level has
    // no guard.
    const auto* guard = [&]() -> const game::GuardCollectable* {
        for (engine::Transform* t : game::LevelManager::Instance->CurrentObjects) {
            if (auto* g = t->Object().GetComponent<game::GuardCollectable>()) return g;
        }
        return nullptr;
    }();
    ASSERT_NE(guard, nullptr);
    // Reads the texture anew on each call, so the same lambda serves for before and after the
    // change.
    const auto face = [guard] { return guard->faceRenderer->material->mainTexture; };
    const auto& sets = Shop().characterDatas->items;
    EXPECT_EQ(face(), sets[0]->beautyPP);

    Open();
    EXPECT_EQ(Card(3).CurrentState(), State::owned);
    ASSERT_TRUE(host->ClickWidget("ShopItem3Use"));
    EXPECT_EQ(Active(), 3);
    const game::ShopCharacterItemDataDetail& queen =
        *Shop().GetActiveItem(ShopCategory::main, ShopItemType::character);
    EXPECT_EQ(queen.description, "QUEEN T");
    // The at() lookup throws if no look was made for set 3, so a missing visual fails here rather
    // than comparing equal by accident.
    EXPECT_EQ(Thief().lastVisual, Thief().availableCharacterVisuals.at(3))
        << "the thief on the road wears it";
    EXPECT_TRUE(Thief().lastVisual->ActiveSelf());
    EXPECT_EQ(face(), queen.beautyPP) << "the guard's face follows";
    EXPECT_EQ(game::UpgradeManager::instance->upgradeButtons[0]->ppImage->sprite, queen.upgradeButtonThief);
    EXPECT_EQ(Shop().charactersUI->lastVisuals, Shop().charactersUI->availableCharacterVisuals.at(3))
        << "and so does the couple on the platform";
    EXPECT_EQ(Card(3).CurrentState(), State::selected);
}

TEST_F(CharacterShop, OpeningCoversTheStartScreenAndClosingPutsItBack) {
    Start();
    engine::SceneObject& gameCamera = game::CameraManager::Instance->Object();
    Open();
    EXPECT_EQ(game::GameManager::State(), GameState::Shop);
    EXPECT_FALSE(gameCamera.ActiveSelf()) << "the shop's own camera looks at the platform";
    EXPECT_TRUE(Shop().stage->ActiveSelf());
    // ClickWidget reports false when the click does not get through, which is how the test sees
    // that the shop covers the start screen.
    EXPECT_FALSE(host->ClickWidget("TapToStartButton")) << "the run cannot start under the shop";
    EXPECT_FALSE(host->ClickWidget("ThiefUpgradeButton"));
    ASSERT_TRUE(host->ClickWidget("ShopBackButton"));
    EXPECT_EQ(game::GameManager::State(), GameState::Start);
    EXPECT_TRUE(gameCamera.ActiveSelf());
    EXPECT_FALSE(Shop().stage->ActiveSelf());
    EXPECT_FALSE(Thief().spawnEffect->IsPlaying()) << "nothing changed, nothing sparkles";
    EXPECT_TRUE(host->ClickWidget("ThiefUpgradeButton")) << "the start screen is back";

    // Granted while the shop is closed, so the next opening has to pick up the new ownership.
    ShopManager::SetItemOwned(services->Prefs(), ShopCategory::main, ShopItemType::character, 2);
    Open();
    // Remembers the couple of set 0 by pointer; after wearing set 2 and returning to set 0 the
    // same objects must come back, not new copies.
    const auto first = Shop().charactersUI->lastVisuals;
    ASSERT_TRUE(host->ClickWidget("ShopItem2Use"));
    ASSERT_TRUE(host->ClickWidget("ShopBackButton"));
    EXPECT_TRUE(Thief().spawnEffect->IsPlaying()) << "a new look on the road appears in sparkles";
    Open();
    ASSERT_TRUE(host->ClickWidget("ShopItem0Use"));
    EXPECT_EQ(Shop().charactersUI->lastVisuals, first) << "a set's couple is made once and reused";
}

TEST_F(CharacterShop, DragsInTheUpperHalfTurnThePlatform) {
    Start();
    Open();
    const auto angle = [this] { return Shop().charactersUI->platform->LocalEulerAngles().y; };
    const float opened = angle();
    struct Row {
        float y;
        bool turns;
    };
    // Half of 960 is 480, so 200 lies in the lower half and 800 in the upper one.
    for (const Row row : {Row{200.0f, false}, Row{800.0f, true}}) {  // pixels from the bottom of 960
        const float before = angle();
        finger.Press({300.0f, row.y});
        Frames(1);
        // Five moves of 6 pixels make a 30 pixel drag to the left, one move per frame so that it
        // arrives as a gradual drag and not as a jump.
        for (int i = 1; i <= 5; ++i) {
            finger.Move({300.0f - 6.0f * static_cast<float>(i), row.y});
            Frames(1);
        }
        finger.Release();
        Frames(1);
        EXPECT_EQ(std::abs(angle() - before) > 1.0f, row.turns) << "drag at y " << row.y;
    }
    // Makes sure the platform really is turned away, as otherwise the check after reopening would
    // prove nothing.
    EXPECT_NE(angle(), opened);
    ASSERT_TRUE(host->ClickWidget("ShopBackButton"));
    Open();
    EXPECT_NEAR(angle(), opened, 1e-3f) << "every opening starts at the same angle";
}

}  // namespace
