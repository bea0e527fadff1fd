#pragma once

#include "content/templates/TemplateIds.h"
#include "game/collectables/CollectableType.h"

#include <optional>
#include <span>
#include <string_view>

namespace levelgen {

// Templates that every level places: the couple at the start, road platform pieces along
// the road and the finish at its end.
inline constexpr int kPlayerGroupTemplate = content::TemplateIds::kPlayer;
inline constexpr int kPlatformTemplate = content::TemplateIds::kPlatform;
inline constexpr int kFinishLineTemplate = content::TemplateIds::kFinishLine;

// A kind of road object that a description names, and what its template's captures record
// besides the placement.
struct ObjectKind {
    std::string_view name;
    int prefabId = 0;
    std::optional<game::CollectableType> collectableType;  // the template has a kind capture
    bool gate = false;                                     // needs an operation and a value
    bool jumpArea = false;                                 // needs a landing distance
    // How far from the centre line the "beauty" and "thief" lanes put this kind.
    float sideOffset = 1.8f;
    // Hands sweep towards world x = ±1, so they only make sense where the road runs along +z
    // through x = 0.
    bool sweepsWorldX = false;
    // Kinds with one template per item ("civilian:3"): the template of an item.
    int (*itemTemplate)(int item) = nullptr;
};

std::span<const ObjectKind> ObjectKinds();
const ObjectKind* FindObjectKind(std::string_view name);

// A minigame station's template by its kind's name ("taptap", "taphold", "scan", and "taphold-tight" with
// a narrower window to let go in); none when unknown.
std::optional<int> FindStationTemplate(std::string_view kind);
// How much road a station takes from where the couple enters it: it stops the couple on it.
inline constexpr float kStationLength = 12.0f;

}  // namespace levelgen
