/*
 * Sends a character into one road object at a time and compares what changed in the run's tally,
 * the carried cubes, the wallet, the reported hits and the stumble flag. A contact is made by
 * calling CharacterTrigger::Collect directly, so no physics step has to bring the two together.
 * The first test builds a new scene for each pair of object and character, the second keeps one
 * scene for two contacts with the same object. Both give the character starting money first, so
 * that a loss can show.
 */
#include "RoadObjectScene.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "game/collectables/BagCollectable.h"
#include "game/collectables/BankcaseCollectable.h"
#include "game/collectables/BoxObstacle.h"
#include "game/collectables/CivilCollectable.h"
#include "game/collectables/GuardCollectable.h"
#include "game/collectables/HandObstacle.h"
#include "game/collectables/MathCollectable.h"
#include "game/collectables/MoneyCollectable.h"
#include "game/collectables/StaticMoneyCollectable.h"

#include <gtest/gtest.h>

namespace {

namespace Ids = content::TemplateIds;
using game::Character;
using game::CharacterStat;

// Covers two hits of 100, which the second-contact test needs: 200, then 100, then 0.
constexpr int kStartMoney = 200;
// Well above the largest loss of 100, so the wallet has room to fall by the full amount.
constexpr int kStartWallet = 1000;

// What touching one road object did to one character.
struct Outcome {
    int money = 0;  // change of the run's tally
    // Signed change of the carrier's stack; the expected values below come to one cube for every
    // 10 of money.
    int cubes = 0;
    int wallet = 0;
    std::vector<std::string> hits;  // analytics
    // The animator's flag straight after the contact, with no frame run in between.
    bool stumbled = false;

    // Compares every field, so an unexpected hit report or stumble fails a case even when the
    // money is right.
    bool operator==(const Outcome&) const = default;
};

// Lets a failed comparison print both outcomes in readable form.
std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    out << "money " << o.money << ", cubes " << o.cubes << ", wallet " << o.wallet << ", hits [";
    for (const auto& h : o.hits) out << h << " ";
    return out << "], stumbled " << o.stumbled;
}

std::vector<std::string> Hits(gametest::CoupleRoadScene& t) {
    std::vector<std::string> kinds;
    for (const auto& e : t.services->Journal().EventsNamed("character_hit"))
        kinds.push_back(e.params["item"]);
    return kinds;
}

// One character, holding 200, walks into a freshly placed road object of the template.
Outcome Touch(int prefabId, CharacterStat role) {
    gametest::CoupleRoadScene t;
    t.Prefs().SetInt("Money", kStartWallet);
    Character& character =
        role == CharacterStat::good ? static_cast<Character&>(*t.rig.beauty) : *t.rig.thief;
    // The expected wallet changes match the tally changes, so these 200 must not reach the wallet.
    character.IncreaseUpgradedMoney(kStartMoney);
    auto& object = t.Place<game::CollectableBase>(prefabId, {0.0f, 0.0f, 5.0f});
    // The cast gives null for everything but a gate. Only the gate needs its sum set here, because
    // its effect is not fixed by the template.
    if (auto* gate = dynamic_cast<game::MathCollectable*>(&object)) {
        gate->colData = std::make_shared<game::MathColData>(game::MathColData{game::MathColType::inc, 20, 0});
    }
    t.Frames(2);
    // Counted after the starting money has had two frames, so the stack the character already
    // carries drops out of the difference.
    const std::size_t cubes = character.carrier->CurrentCubes.size();
    game::CharacterTrigger::Collect(character, object);
    // The sizes are unsigned, so a loss wraps around before the cast turns it back: 10 cubes left
    // of 20 gives -10.
    return {character.money - kStartMoney, static_cast<int>(character.carrier->CurrentCubes.size() - cubes),
            t.Wallet() - kStartWallet, Hits(t), character.animationController->animator->GetBool("stumble")};
}

TEST(CollectableCharacter, EveryRoadObjectAgainstEachCharacter) {
    const Outcome hit{-100, -10, -100, {}, true};
    // Copies the common loss and adds the one reported kind, leaving hit itself unchanged for the
    // next case.
    const auto hitAs = [&hit](const char* kind) {
        Outcome o = hit;
        o.hits = {kind};
        return o;
    };
    // For example gain(150) expects 150 in the tally, 15 cubes and 150 in the wallet, with no hit
    // and no stumble.
    const auto gain = [](int amount) { return Outcome{amount, amount / 10, amount, {}, false}; };
    struct Case {
        const char* name;
        int prefabId;
        Outcome beauty;
        Outcome thief;
    };
    // An empty outcome means the contact changes nothing, as for the beauty at the bag. The hand
    // expects the kind "box", the same as the box itself.
    const Case cases[] = {
        {"guard", Ids::kGuard, gain(100), hitAs("guard")},
        {"safe", Ids::kBankcase, hitAs("safe"), gain(400)},
        {"civilian", Ids::Civilian(3), gain(100), gain(100)},
        {"bag", Ids::kBag, {}, gain(50)},
        // The pick-up's 10 reach the wallet once, like the tally and the cube.
        {"money pick-up", Ids::kMoneyPickUp, gain(10), gain(10)},
        {"gate +20", Ids::kMathGate, gain(20), gain(20)},
        {"money pile", Ids::kMoneyPile, gain(150), gain(150)},
        {"box", Ids::kBoxObstacle, hitAs("box"), hitAs("box")},
        {"hand", Ids::kHandObstacle, hitAs("box"), hitAs("box")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Touch(c.prefabId, CharacterStat::good), c.beauty) << "beauty";
        EXPECT_EQ(Touch(c.prefabId, CharacterStat::bad), c.thief) << "thief";
    }
}

// Touching again: which objects give or hurt a second time and which are used up.
TEST(CollectableCharacter, SecondContactHitsOnlyWhereTheObjectStaysArmed) {
    struct Case {
        const char* name;
        int prefabId;
        CharacterStat role;
        // Change of the tally by the second contact alone.
        int secondChange;
    };
    const Case cases[] = {
        {"guard and thief", Ids::kGuard, CharacterStat::bad, -100},  // he stays armed
        {"guard and beauty", Ids::kGuard, CharacterStat::good, 0},   // charmed once
        {"safe", Ids::kBankcase, CharacterStat::bad, 0},
        {"civilian", Ids::Civilian(3), CharacterStat::good, 0},
        {"gate", Ids::kMathGate, CharacterStat::good, 20},  // each entry counts
        {"box", Ids::kBoxObstacle, CharacterStat::good, 0},
        {"hand", Ids::kHandObstacle, CharacterStat::bad, -100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gametest::CoupleRoadScene t;
        Character& character =
            c.role == CharacterStat::good ? static_cast<Character&>(*t.rig.beauty) : *t.rig.thief;
        character.IncreaseUpgradedMoney(kStartMoney);
        auto& object = t.Place<game::CollectableBase>(c.prefabId, {0.0f, 0.0f, 5.0f});
        if (auto* gate = dynamic_cast<game::MathCollectable*>(&object)) {
            gate->colData =
                std::make_shared<game::MathColData>(game::MathColData{game::MathColType::inc, 20, 0});
        }
        t.Frames(2);
        game::CharacterTrigger::Collect(character, object);
        // Gives the first contact a second to play out. The tally is read only afterwards, so
        // money that arrives late is not taken for an effect of the second contact.
        t.Run(1.0f);
        const int before = character.money;
        // A contact needs a collider that is on, unless the object keeps the character off by itself.
        if (object.col->Enabled()) game::CharacterTrigger::Collect(character, object);
        EXPECT_EQ(character.money - before, c.secondChange);
    }
}

}  // namespace
