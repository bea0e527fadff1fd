#pragma once

#include "engine/core/Result.h"
#include "game/core/level/LevelData.h"

#include <optional>
#include <string>
#include <vector>

namespace levelgen {

struct ObjectKind;

// What a description or a build gives: its result, or every problem found, each as
// "source:line: what".
template <typename T>
using Checked = engine::Result<T, std::vector<std::string>>;

// One piece of road, continuing from where the previous one ended. A straight piece has
// no turn; a bend turns the heading by `turnDegrees` (positive to the right) evenly over
// its length.
struct RoadPiece {
    float length = 0.0f;
    float turnDegrees = 0.0f;
    int line = 0;
};

// One object of the description: which kind, how far along the road, how far across it
// (road units, positive to the right of travel), and what the kind needs besides.
struct Placement {
    const ObjectKind* kind = nullptr;
    int prefabId = 0;  // the kind's template, or its item's
    float distance = 0.0f;
    float lateral = 0.0f;
    std::optional<game::MathColData> gate;
    std::optional<float> landingDistance;  // jump areas
    int line = 0;
};

// A stretch that must stay empty, kept for what `purpose` names (a minigame station, another finish).
struct Reservation {
    float from = 0.0f;
    float to = 0.0f;
    std::string purpose;
    int line = 0;
};

// A minigame station: its template stands at `distance`, and the stretch it needs stays empty.
struct StationPlacement {
    int prefabId = 0;
    float distance = 0.0f;
    int line = 0;
};

struct LevelDescription {
    std::string sourceName;
    int levelId = 0;
    // Without a road the couple runs straight along +z for `straightLength` units and the
    // level stores no road points; objects are placed along that straight line.
    bool hasRoad = true;
    float straightLength = 0.0f;
    std::vector<RoadPiece> road;
    float platformSpacing = 10.0f;  // the platform template's length
    std::vector<Placement> placements;
    std::vector<Reservation> reservations;
    std::vector<StationPlacement> stations;
};

}  // namespace levelgen
