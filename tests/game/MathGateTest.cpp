/*
 * Checks math gates from the record that describes them to the money, cubes and wallet they
 * change. MathColOperation turns the gate's operands and the money held into an effect, which is a
 * kind (gain or loss) and an amount. Collecting a gate applies such an effect to the character who
 * walked through. Some tests call the operation directly with a seeded random source, others go
 * through a scene with pooled gates. Operands that make no sense give an empty effect and one log
 * line.
 */
#include "RoadObjectScene.h"
#include "content/templates/RoadObjectPictures.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/collectables/MathColOperation.h"
#include "game/collectables/MathCollectable.h"
#include "game/player/Carrier.h"
#include "game/player/CharacterTrigger.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using content::TemplateIds::kMathGate;
using game::CharacterStat;
using game::MathColData;
using game::MathColEffect;
using game::MathColType;
using Kind = game::MathColEffect::Kind;

// Each record gets its own copy of the operands, so a pooled gate never shares data with the table
// of cases.
game::CapturedData GateRecord(gametest::RoadObjectScene& t, MathColData data) {
    game::CapturedData record = t.Record(kMathGate, {0.0f, 0.0f, 10.0f});
    record.mathColData = std::make_shared<MathColData>(data);
    return record;
}

TEST(MathGate, ShowsItsOperationOnTheLabelAndThePanelOfItsKind) {
    struct Case {
        MathColData data;
        const char* label;
        const char* panel;
    };
    // inc and mult share the gain panel, dec and div the loss panel. A random gate shows only "?"
    // and a panel of its own, so the player does not see that a lower bound of -40 makes it a
    // loss.
    const Case cases[] = {
        {{MathColType::inc, 25, 0}, "+25", content::Pictures::kGatePanelGain},
        {{MathColType::dec, 50, 0}, "-50", content::Pictures::kGatePanelLoss},
        {{MathColType::mult, 2, 0}, "X2", content::Pictures::kGatePanelGain},
        {{MathColType::div, 3, 0}, "/3", content::Pictures::kGatePanelLoss},
        {{MathColType::random, -40, 20}, "?", content::Pictures::kGatePanelRandom},
    };
    gametest::RoadObjectScene t;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each level reuses the same pooled gate with a new record.
        t.BuildLevel({GateRecord(t, c.data)});
        auto* gate = t.scene.FindObjectOfType<game::MathCollectable>();
        ASSERT_NE(gate, nullptr);
        t.Run(0.04f);
        EXPECT_EQ(gate->valText->text, c.label);
        EXPECT_EQ(gate->renderer->material->mainTexture, c.panel);
    }
}

// A character holding `money` (and one cube per full 10) walks through the gate.
TEST(MathGate, ArithmeticOnTheCharactersMoneyCubesAndWallet) {
    struct Case {
        MathColData data;
        CharacterStat role;
        int money;
        int endMoney;
        int endCubes;
        int walletChange;
    };
    // div takes away the quotient instead of leaving it: 35 / 2 costs 17 and leaves 18. Cubes
    // follow the full tens of the change, not of the new total: 35 gives 3 cubes, a loss of 17
    // removes one, and 2 remain although 18 holds only one full ten. In the same way 100 / 3 costs
    // 33 and leaves 7 of 10 cubes.
    const Case cases[] = {
        {{MathColType::mult, 2, 0}, CharacterStat::good, 0, 0, 0, 0},  // nothing doubled is nothing
        {{MathColType::mult, 3, 0}, CharacterStat::bad, 35, 105, 10, 70},
        {{MathColType::div, 2, 0}, CharacterStat::bad, 35, 18, 2, -17},
        {{MathColType::div, 3, 0}, CharacterStat::good, 100, 67, 7, -33},
        // The wallet loses the whole 50 although she only held 30.
        {{MathColType::dec, 50, 0}, CharacterStat::good, 30, 0, 0, -50},
        {{MathColType::inc, 25, 0}, CharacterStat::bad, 0, 25, 2, 25},
        {{MathColType::dec, 20, 0}, CharacterStat::bad, 0, 0, 0, 0},  // nothing to lose
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << game::MathColLabel(c.data) << " on " << c.money);
        gametest::CoupleRoadScene t;
        // More than the largest loss in the table, so the change can be read as a plain
        // difference.
        t.Prefs().SetInt("Money", 1000);
        // The cast gives both branches a common base type, so the result refers to the character
        // in the scene and is not a copy.
        game::Character& character =
            c.role == CharacterStat::good ? static_cast<game::Character&>(*t.rig.beauty) : *t.rig.thief;
        // Fills the character's money and cubes but leaves the wallet alone; the expected wallet
        // change is the gate's effect only.
        character.IncreaseUpgradedMoney(c.money);
        auto& gate = t.Place<game::MathCollectable>(kMathGate, {0.0f, 0.0f, 5.0f});
        gate.colData = std::make_shared<MathColData>(c.data);
        game::CharacterTrigger::Collect(character, gate);
        EXPECT_EQ(character.money, c.endMoney);
        EXPECT_EQ(character.carrier->CurrentCubes.size(), static_cast<std::size_t>(c.endCubes));
        EXPECT_EQ(t.Wallet() - 1000, c.walletChange);
    }
}

TEST(MathGate, EachRolePlaysOnePairOfPulsesPerGateAndLevelAndTheGateStaysOpen) {
    gametest::RoadObjectScene t;
    t.BuildLevel({GateRecord(t, {MathColType::inc, 10, 0})});
    auto* gate = t.scene.FindObjectOfType<game::MathCollectable>();
    ASSERT_NE(gate, nullptr);
    // Only the first touch of each role pulses, with one Medium and one Light, so five touches
    // give two of each.
    for (const CharacterStat role : {CharacterStat::good, CharacterStat::good, CharacterStat::bad,
                                     CharacterStat::good, CharacterStat::bad}) {
        gate->OnCollected(role);
    }
    EXPECT_EQ(t.Haptics(engine::HapticKind::Medium), 2);
    EXPECT_EQ(t.Haptics(engine::HapticKind::Light), 2);
    EXPECT_TRUE(gate->col->Enabled());
    EXPECT_FALSE(gate->collected);

    // The next level's gate (the same object) pulses again.
    t.BuildLevel({GateRecord(t, {MathColType::dec, 10, 0})});
    // It must be the same object; a fresh gate would pulse anyway and prove nothing about the
    // reset between levels.
    ASSERT_EQ(t.scene.FindObjectOfType<game::MathCollectable>(), gate);
    gate->OnCollected(CharacterStat::bad);
    EXPECT_EQ(t.Haptics(engine::HapticKind::Medium), 3);
    EXPECT_EQ(t.Haptics(engine::HapticKind::Light), 3);
}

TEST(MathGate, RandomGatesDrawWithinTheirBoundsAndTheLowerBoundSaysGainOrLoss) {
    struct Case {
        int val;
        int val2;
        Kind kind;
        int least;
        int most;
    };
    // The lower bound can be drawn and the upper one cannot, so 10 to 60 ends at 59. The sign of
    // the lower bound fixes the kind for all draws: with -40 to 20 even a draw of 19 is a loss of
    // 19.
    const Case cases[] = {
        {10, 60, Kind::gain, 10, 59},
        {-40, 20, Kind::loss, 0, 40},  // draws -40 to 19; each costs its absolute value
        {0, 1, Kind::gain, 0, 0},
    };
    engine::Random random(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "random " << c.val << " to " << c.val2);
        // Both start values lie outside the amounts in the table, so the first draw replaces them.
        int least = 1 << 30;
        int most = -(1 << 30);
        // There are at most 60 different draws, so 2000 rounds reach both ends, and the fixed seed
        // keeps the outcome repeatable.
        for (int i = 0; i < 2000; ++i) {
            // The 35 held does not limit a random loss, which may be as high as 40.
            const MathColEffect effect =
                game::MathColOperation({MathColType::random, c.val, c.val2}, 35, random);
            ASSERT_EQ(effect.kind, c.kind);
            least = std::min(least, effect.amount);
            most = std::max(most, effect.amount);
        }
        EXPECT_EQ(least, c.least);
        EXPECT_EQ(most, c.most);
    }
}

TEST(MathGate, ExtremeOperandsSaturateInsteadOfOverflowing) {
    struct Case {
        MathColData data;
        int money;
        MathColEffect effect;
    };
    // Only the mult case leaves the int range: 35 x INT_MAX less the 35 already held is cut to
    // INT_MAX. The others are exact: dividing by 1 costs all the money, and dec is not reduced to
    // the 5 that are held.
    const Case cases[] = {
        {{MathColType::mult, INT_MAX, 0}, 35, {Kind::gain, INT_MAX}},
        {{MathColType::inc, INT_MAX, 0}, INT_MAX, {Kind::gain, INT_MAX}},
        {{MathColType::div, 1, 0}, INT_MAX, {Kind::loss, INT_MAX}},
        {{MathColType::dec, INT_MAX, 0}, 5, {Kind::loss, INT_MAX}},
    };
    engine::Random random(3);
    for (const Case& c : cases)
        EXPECT_EQ(game::MathColOperation(c.data, c.money, random), c.effect)
            << static_cast<int>(c.data.colType);
    // Draws from the full int range; the lowest would overflow a 32-bit absolute value.
    for (int i = 0; i < 1000; ++i) {
        const MathColEffect effect =
            game::MathColOperation({MathColType::random, INT_MIN, INT_MAX}, 35, random);
        ASSERT_EQ(effect.kind, Kind::loss);
        ASSERT_GE(effect.amount, 0);
    }
}

TEST(MathGate, InvalidOperandsAreReportedAndChangeNothing) {
    // Equal bounds are refused because the upper one is excluded and nothing is left to draw. mult
    // by 0 is refused as well, not taken as losing everything.
    const MathColData cases[] = {
        {MathColType::div, 0, 0},       {MathColType::mult, 0, 0},           {MathColType::random, 20, 20},
        {MathColType::random, 30, 10},  {static_cast<MathColType>(9), 2, 0}, {MathColType::inc, -5, 0},
        {MathColType::dec, INT_MIN, 0},
    };
    engine::Random random(1);
    for (const MathColData& data : cases) {
        // A new capture for each case, so that each one must log exactly one line of its own.
        engine::LogCapture log;
        EXPECT_EQ(game::MathColOperation(data, 100, random), MathColEffect{})
            << static_cast<int>(data.colType);
        EXPECT_EQ(log.Lines().size(), 1u);
    }
}

}  // namespace
