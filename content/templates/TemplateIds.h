#pragma once

#include "game/collectables/FallingMoneyBase.h"
#include "game/collectables/MoneyCollectable.h"

namespace content {

// Template identifiers of the level's template table. Levels name their objects
// by these numbers, so they never change once levels use them.
namespace TemplateIds {

// Asked for by number in code.
constexpr int kPlayer = 1;
constexpr int kPlatform = 4;
constexpr int kFinishLine = 5;
constexpr int kMoneyBill = game::FallingMoneyBase::MoneyBillPrefabID;  // 7
constexpr int kMoneyIcon = 8;
constexpr int kMoneyPickUp = game::MoneyCollectable::PrefabID;  // 16
constexpr int kCarrierCube = 17;
constexpr int kFinishMoneyBundle = 24;
constexpr int kFinishCube = 25;
constexpr int kLadderCube = 28;

// Road objects that only levels name.
constexpr int kGuard = 10;
constexpr int kBankcase = 11;
constexpr int kBag = 12;
constexpr int kMathGate = 13;
constexpr int kBoxObstacle = 14;
constexpr int kHandObstacle = 15;
constexpr int kMoneyPile = 18;
constexpr int kJumpArea = 20;
constexpr int kTapTapStation = 40;
constexpr int kTapHoldStation = 41;
constexpr int kScanStation = 42;
constexpr int kTightTapHoldStation = 43;
// One civilian template per civilian record: this plus the record's itemId.
constexpr int kCivilianBase = 100;
constexpr int Civilian(int itemId) {
    return kCivilianBase + itemId;
}

}  // namespace TemplateIds
}  // namespace content
