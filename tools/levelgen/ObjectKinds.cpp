#include "tools/levelgen/ObjectKinds.h"

#include <array>

namespace levelgen {
namespace {

using game::CollectableType;

// PROVISIONAL identifiers until content/templates/TemplateIds.h lands.
constexpr int kGuard = 10, kSafe = 11, kBag = 12, kCivilian = 13, kPile = 14, kBox = 15, kMoney = 16,
              kHand = 18, kGate = 19, kJump = 20;

constexpr std::array kKinds{
    ObjectKind{.name = "guard", .prefabId = kGuard, .collectableType = CollectableType::guard},
    ObjectKind{.name = "safe", .prefabId = kSafe, .collectableType = CollectableType::bankcase},
    ObjectKind{.name = "bag", .prefabId = kBag, .collectableType = CollectableType::bag},
    ObjectKind{.name = "civilian", .prefabId = kCivilian, .collectableType = CollectableType::civil},
    ObjectKind{.name = "money", .prefabId = kMoney, .collectableType = CollectableType::money},
    ObjectKind{.name = "pile", .prefabId = kPile, .collectableType = CollectableType::staticmoney},
    ObjectKind{.name = "box", .prefabId = kBox, .collectableType = CollectableType::boxobstacle},
    ObjectKind{.name = "hand",
               .prefabId = kHand,
               .collectableType = CollectableType::boxobstacle,
               .sweepsWorldX = true},
    ObjectKind{.name = "gate", .prefabId = kGate, .gate = true, .sideOffset = 1.5f},
    ObjectKind{.name = "jump", .prefabId = kJump, .jumpArea = true},
};

}  // namespace

std::span<const ObjectKind> ObjectKinds() {
    return kKinds;
}

const ObjectKind* FindObjectKind(std::string_view name) {
    for (const ObjectKind& kind : kKinds) {
        if (kind.name == name) return &kind;
    }
    return nullptr;
}

}  // namespace levelgen
