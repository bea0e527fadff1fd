/*
 * Ties the names used in descriptions to template ids and to what each kind needs. Road objects
 * and minigame stations have separate constant tables, both searched in order for an exact name.
 * Object lookups hand out views of or pointers into the static table, which stay valid while the
 * program runs, so a placement can keep one.
 */
#include "tools/levelgen/ObjectKinds.h"

#include <array>

namespace levelgen {

namespace ids = content::TemplateIds;

namespace {

using game::CollectableType;

// Wraps the id lookup in a function with the signature that itemTemplate stores.
int CivilianTemplate(int item) {
    return ids::Civilian(item);
}

// A plain "civilian" is the first one of the civilian list that is not free: civilians the
// player owns (the free ones from the start) take the place of civilians of kinds not owned.
constexpr int kPlainCivilian = 2;

// Designated initialisers must follow the member order of ObjectKind, and omitted members keep
// their defaults. "box" and "hand" share a collectable type, so that type alone does not identify
// a kind.
const std::array kKinds{
    ObjectKind{.name = "guard", .prefabId = ids::kGuard, .collectableType = CollectableType::guard},
    ObjectKind{.name = "safe", .prefabId = ids::kBankcase, .collectableType = CollectableType::bankcase},
    ObjectKind{.name = "bag", .prefabId = ids::kBag, .collectableType = CollectableType::bag},
    ObjectKind{.name = "civilian",
               .prefabId = ids::Civilian(kPlainCivilian),
               .collectableType = CollectableType::civil,
               .itemTemplate = CivilianTemplate},
    ObjectKind{.name = "money", .prefabId = ids::kMoneyPickUp, .collectableType = CollectableType::money},
    ObjectKind{.name = "pile", .prefabId = ids::kMoneyPile, .collectableType = CollectableType::staticmoney},
    ObjectKind{.name = "box", .prefabId = ids::kBoxObstacle, .collectableType = CollectableType::boxobstacle},
    ObjectKind{.name = "hand",
               .prefabId = ids::kHandObstacle,
               .collectableType = CollectableType::boxobstacle,
               .sweepsWorldX = true},
    ObjectKind{.name = "gate",
               .prefabId = ids::kMathGate,
               .collectableType = CollectableType::math,
               .gate = true,
               .sideOffset = 1.5f},
    ObjectKind{.name = "jump", .prefabId = content::TemplateIds::kJumpArea, .jumpArea = true},
};

struct StationKind {
    std::string_view name;
    int prefabId = 0;
};

const std::array kStations{
    StationKind{"taptap", ids::kTapTapStation},
    StationKind{"taphold", ids::kTapHoldStation},
    StationKind{"scan", ids::kScanStation},
    StationKind{"taphold-tight", ids::kTightTapHoldStation},
};

}  // namespace

// Whole names are compared, so "taphold" does not match "taphold-tight".
std::optional<int> FindStationTemplate(std::string_view kind) {
    for (const StationKind& station : kStations) {
        if (station.name == kind) return station.prefabId;
    }
    return std::nullopt;
}

std::span<const ObjectKind> ObjectKinds() {
    return kKinds;
}

// Null when the name is unknown. An item suffix must be removed first: "civilian:3" matches
// nothing, "civilian" does.
const ObjectKind* FindObjectKind(std::string_view name) {
    for (const ObjectKind& kind : kKinds) {
        if (kind.name == name) return &kind;
    }
    return nullptr;
}

}  // namespace levelgen
