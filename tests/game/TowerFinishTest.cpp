/*
 * Runs the level end with the ladder switched off, so the couple finishes at the tower of cubes,
 * and checks what the money pile pays. TowerFixture stores the best cube so far and then starts
 * the finish. The table test hands out money, steps frame by frame to the Endgame state and
 * compares pile, cube, wallet, stored record and the level_end event. A second test checks the
 * multipliers and colours of the cubes themselves.
 */
#include "FinishFixture.h"

#include "engine/graphics/MeshRenderer.h"
#include "game/economy/MoneyUI.h"
#include "game/levelend/FinishCube.h"
#include "game/levelend/LevelEnd.h"

namespace {

using game::LevelEnd;

struct TowerFixture : FinishFixture {
    LevelEnd& Tower() { return *scene.FindObjectsOfType<LevelEnd>().front(); }
    void StartTower(int bestCube = 0) {
        // Stored before Start, so the finish already finds the record when it is set up.
        services->Prefs().SetInt(LevelEnd::CUBE_INDEX, bestCube);
        Start({{"level_end_ladder", false}});
    }
};

// One row of the payout table. For 380 + 440 = 820 money: 820 / 20 = 41 bills, which lift the
// couple 40 * 0.5 = 20 units to cube 20. That cube's multiplier is 3.0 and the wallet gains the
// part above one, 820 * 2 = 1640. The record afterwards is the larger of bestBefore and cube.
struct PileCase {
    const char* name;
    int beauty, thief;
    int bestBefore;
    int bills;
    int cube;
    int walletGain;
    int bestAfter;
};

class TowerPiles : public TowerFixture, public testing::WithParamInterface<PileCase> {};

// The pile of one bill per 20 rises half a unit per bill beside the tower; the highest
// cube it touches multiplies the run's money, and the best cube ever reached is kept.
TEST_P(TowerPiles, TheHighestCubeThePileReachesPays) {
    const PileCase& c = GetParam();
    StartTower(c.bestBefore);
    GiveMoney(c.beauty, c.thief);
    // Read after the money is handed out, so the difference at the end is what the finish itself
    // pays.
    const int wallet = game::MoneyUI::Money(scene);
    // A negative height means that the pile has not appeared yet.
    float footY = -1.0f;
    bool bestShownFirst = false;
    const auto& bills =
        *game::LevelManager::Instance->GamePrefabDatas.Find(LevelEnd::kBillTemplateId)->Pool();
    std::size_t billsMade = 0;
    // Gives up after 3600 frames, a minute of game time; the assertion after the loop then reports
    // the missing Endgame.
    for (int frame = 0; frame < 60 * 60 && game::GameManager::State() != game::GameState::Endgame; ++frame) {
        // Height and pool size are taken before the frame, because the frame that brings the first
        // bill may already lift the character or create bills.
        const float before = Beauty().GetTransform().Position().y;
        const std::size_t madeBefore = bills.Size();
        scene.Frame(1.0f / 60.0f);
        // True once, in the first frame with a bill in the pile; setting footY closes the branch.
        if (footY < 0.0f && !Tower().moneys.empty()) {
            footY = before;
            billsMade = bills.Size() - madeBefore;
            const auto& cubes = Tower().finishCubes;
            if (c.bestBefore > 0)
                bestShownFirst = cubes[static_cast<std::size_t>(c.bestBefore)]->indicator->ActiveSelf();
        }
    }
    ASSERT_EQ(game::GameManager::State(), game::GameState::Endgame);
    EXPECT_EQ(static_cast<int>(Tower().moneys.size()), c.bills);
    EXPECT_EQ(billsMade, 0u) << "the pile's bills are made before it appears, not all in its frame";
    // The first bill gives no rise, so n bills lift by n - 1 halves: 7 bills give 3 units.
    EXPECT_NEAR(Beauty().GetTransform().Position().y - footY, 0.5f * static_cast<float>(c.bills - 1), 0.01f);
    EXPECT_EQ(LevelEndDump()["finish"], "tower");
    EXPECT_EQ(LevelEndDump()["towerCube"], c.cube);
    EXPECT_EQ(game::MoneyUI::Money(scene) - wallet, c.walletGain);
    EXPECT_EQ(services->Prefs().GetInt(LevelEnd::CUBE_INDEX), c.bestAfter);
    // With no earlier record (0) no indicator is looked at and the flag stays false.
    EXPECT_EQ(bestShownFirst, c.bestBefore > 0);
    const auto paid = Events("level_end");
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].params["amount"], c.walletGain);
    EXPECT_EQ(paid[0].params["finalAmount"], wallet + c.walletGain);
}

// Below 20 money there is still one bill, and from 6000 on the pile stays at 300. The top cube
// pays three times, so 2,000,000 money gains twice itself, 4,000,000.
INSTANTIATE_TEST_SUITE_P(
    Table, TowerPiles,
    testing::Values(PileCase{"BelowTwentyOneBillAndNoRise", 10, 0, 0, 1, 0, 0, 0},
                    PileCase{"EightHundredTwentyReachesCubeTwenty", 380, 440, 0, 41, 20, 1640, 20},
                    PileCase{"ALowerCubeKeepsTheBest", 70, 70, 5, 7, 3, 42, 5},
                    PileCase{"AHigherCubeMovesTheBest", 150, 150, 5, 15, 7, 210, 7},
                    // Fast piles climb more than a cube a frame: the top bill meets each cube first.
                    PileCase{"TwoHundredBillsClimbFast", 2000, 2000, 0, 200, 99, 39600, 99},
                    PileCase{"TwoHundredFiftyBillsClimbFaster", 2600, 2400, 0, 250, 124, 62000, 124},
                    // The pile stops growing once it reaches the top; the top pays three times.
                    PileCase{"TheTopKeepsItsOwnIndex", 1000000, 1000000, 5, 300, 149, 4000000, 149}),
    [](const auto& info) { return std::string(info.param.name); });

struct CubeCase {
    int index;
    float multiplier;
    int colour;  // index into the finish's colours
};

TEST_F(TowerFixture, CubesCountUpByTenthsAndTakeTheLastColourBeyondTheList) {
    StartTower();
    // 200 money make 10 bills and a rise of 4.5 units, so cube 0 is reached and cube 100 is not,
    // as the last two checks need.
    GiveMoney(100, 100);
    ASSERT_TRUE(RunToEndScreen());
    const auto& cubes = Tower().finishCubes;
    ASSERT_EQ(cubes.size(), 150u);
    const auto& colours = Tower().cubeColors;
    // The multiplier is 1 + index / 10, so cube 148 has 15.8; the top cube, 149, breaks the row
    // with 3.0. Colours follow the index up to 9, and cubes beyond that keep using colour 9.
    for (const CubeCase& c : {CubeCase{0, 1.0f, 0}, CubeCase{9, 1.9f, 9}, CubeCase{10, 2.0f, 9},
                              CubeCase{148, 15.8f, 9}, CubeCase{149, 3.0f, 9}}) {
        SCOPED_TRACE(c.index);
        const game::FinishCube& cube = *cubes[static_cast<std::size_t>(c.index)];
        EXPECT_NEAR(cube.multplier, c.multiplier, 1e-4f);
        EXPECT_EQ(cube.index, c.index);
        EXPECT_EQ(cube.color, colours[static_cast<std::size_t>(c.colour)]);
    }
    // Untouched cubes keep their own colour; reached ones took theirs.
    EXPECT_EQ(cubes[100]->rnd->tint, cubes[100]->defColor);
    EXPECT_EQ(cubes[0]->rnd->tint, cubes[0]->color);
}

}  // namespace
