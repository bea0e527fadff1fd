/*
 * Converts path records between JSON and `PathPointsData`, and holds the rules a record must meet.
 * Parsing goes from text to a JSON value, then key by key into a record with defaults, and last
 * through `CheckPathPointsData`, which judges the fields together. That check works on the record
 * alone, so paths built in code can use it too. Problems travel back as failed results whose
 * message names the bad key, point or count.
 */
#include "engine/path/PathPointsData.h"

#include "engine/core/JsonFile.h"

#include <spdlog/fmt/fmt.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// The readers accept just the values listed here, so a new enumerator needs an entry in its list
// as well as a case in `ToString`.
constexpr std::array<PathSpace, 3> kSpaces{PathSpace::xyz, PathSpace::xy, PathSpace::xz};
constexpr std::array<ControlMode, 4> kModes{ControlMode::Aligned, ControlMode::Mirrored, ControlMode::Free,
                                            ControlMode::Automatic};

// Finite and within float range, so the narrowing below is exact enough and defined.
bool IsFiniteNumber(const nlohmann::json& value) {
    // Asking for a double from a string or list would throw, so the type is tested first.
    if (!value.is_number()) return false;
    double number = value.get<double>();
    // 1e39 is a finite double but exceeds the largest float, so it is refused.
    return std::isfinite(number) && std::abs(number) <= std::numeric_limits<float>::max();
}

// Compares against the names `ToString` writes, so written values read back. The match is exact:
// "Free" is found, "free" is not.
template <typename Enum, std::size_t N>
std::optional<Enum> EnumFromName(const nlohmann::json& value, const std::array<Enum, N>& all) {
    if (!value.is_string()) return std::nullopt;
    for (Enum candidate : all) {
        if (value.get_ref<const std::string&>() == ToString(candidate)) return candidate;
    }
    return {};
}

// Reads an optional key; fails when it is present but unusable.
Result<void> ReadFloat(const nlohmann::json& json, const char* key, float& out) {
    auto it = json.find(key);
    // A missing key is a success that leaves `out` at the default the caller put there.
    if (it == json.end()) return {};
    if (!IsFiniteNumber(*it)) return Fail(fmt::format("path points: \"{}\" must be a finite number", key));
    out = it->get<float>();
    return {};
}

Result<void> ReadBool(const nlohmann::json& json, const char* key, bool& out) {
    auto it = json.find(key);
    if (it == json.end()) return {};
    if (!it->is_boolean()) return Fail(fmt::format("path points: \"{}\" must be true or false", key));
    out = it->get<bool>();
    return {};
}

template <typename Enum, std::size_t N>
Result<void> ReadEnum(const nlohmann::json& json, const char* key, const std::array<Enum, N>& all,
                      Enum& out) {
    auto it = json.find(key);
    if (it == json.end()) return {};
    auto value = EnumFromName(*it, all);
    // The offending value is dumped as JSON, so a number or list in place of a name shows up in
    // the message as well.
    if (!value) return Fail(fmt::format("path points: \"{}\" has unknown value {}", key, it->dump()));
    out = *value;
    return {};
}

// Unlike the other keys, this one is required; an empty list is accepted and means an empty path.
Result<void> ReadPoints(const nlohmann::json& json, std::vector<glm::vec3>& out) {
    auto it = json.find("points");
    if (it == json.end() || !it->is_array())
        return Fail("path points: \"points\" must be a list of [x, y, z]");
    for (std::size_t i = 0; i < it->size(); ++i) {
        const auto& point = (*it)[i];
        if (!point.is_array() || point.size() != 3 || !IsFiniteNumber(point[0]) ||
            !IsFiniteNumber(point[1]) || !IsFiniteNumber(point[2])) {
            return Fail(
                fmt::format("path points: point {} is not three finite numbers: {}", i, point.dump()));
        }
        // Points are added as they pass, so `out` may be partly filled on failure; the caller then
        // drops the whole record.
        out.emplace_back(point[0].get<float>(), point[1].get<float>(), point[2].get<float>());
    }
    return {};
}

Result<void> ReadAngles(const nlohmann::json& json, std::vector<float>& out) {
    auto it = json.find("perAnchorNormalsAngle");
    if (it == json.end()) return {};
    if (!it->is_array()) return Fail("path points: \"perAnchorNormalsAngle\" must be a list of numbers");
    for (const auto& angle : *it) {
        if (!IsFiniteNumber(angle))
            return Fail("path points: \"perAnchorNormalsAngle\" must be a list of numbers");
        out.push_back(angle.get<float>());
    }
    return {};
}

Result<PathPointsData> ReadChecked(const nlohmann::json& json) {
    if (!json.is_object()) return Fail("path points: expected an object");
    PathPointsData data;
    // The list is built completely before the loop starts, so every reader runs even if an earlier
    // one failed. Its elements are evaluated left to right, and the first failure in that order is
    // the one reported.
    for (const Result<void>& read :
         {ReadPoints(json, data.points), ReadBool(json, "closed", data.closed),
          ReadEnum(json, "space", kSpaces, data.space),
          ReadEnum(json, "controlMode", kModes, data.controlMode),
          ReadFloat(json, "autoControlLength", data.autoControlLength),
          ReadFloat(json, "globalNormalsAngle", data.globalNormalsAngle),
          ReadBool(json, "flipNormals", data.flipNormals), ReadAngles(json, data.perAnchorNormalsAngle)}) {
        if (!read) return Fail(read.Error());
    }
    // Waits until all keys are in, because whether the point count fits depends on `closed`, and
    // the number of angles on both.
    if (auto check = CheckPathPointsData(data); !check) return Fail(check.Error());
    // No angles means no twist: 7 open points get three zeros. The anchor count can be relied on
    // only after the check above.
    if (data.perAnchorNormalsAngle.empty()) data.perAnchorNormalsAngle.assign(AnchorCount(data), 0.0f);
    return data;
}

}  // namespace

std::size_t AnchorCount(const PathPointsData& data) {
    std::size_t count = data.points.size();
    // Without this, an open record with no points would count one anchor.
    if (count == 0) return 0;
    // Open, 7 points are 3 anchors, the last one ending the path; closed, 6 points are 2, as the
    // final pair of controls leads back to the start.
    return data.closed ? count / 3 : count / 3 + 1;
}

// An open path is anchor, (control, control, anchor)*; a closed one drops the repeated first anchor.
Result<void> CheckPathPointsData(const PathPointsData& data) {
    std::size_t count = data.points.size();
    // The smallest open path is one segment of 4 points, the smallest closed one two segments of
    // 6. So 6 points fit only when closed and 7 only when open.
    bool fits = count == 0 || (data.closed ? (count >= 6 && count % 3 == 0) : (count >= 4 && count % 3 == 1));
    if (!fits) {
        return Fail(fmt::format("path points: {} points cannot form an {} bezier path", count,
                                data.closed ? "closed" : "open"));
    }
    if (count > kMaxPathPoints)
        return Fail(fmt::format("path points: {} points are more than {}", count, kMaxPathPoints));
    for (std::size_t i = 0; i < count; ++i) {
        const glm::vec3& p = data.points[i];
        // Written as a negated "within range" so that NaN, for which every comparison is false,
        // fails too; testing for "greater than" would let it through.
        if (!(std::abs(p.x) <= kMaxCoordinate && std::abs(p.y) <= kMaxCoordinate &&
              std::abs(p.z) <= kMaxCoordinate)) {
            return Fail(fmt::format("path points: point {} ({}, {}, {}) lies beyond {}", i, p.x, p.y, p.z,
                                    kMaxCoordinate));
        }
    }
    // Controls past a few anchor gaps send the road far beyond its anchors.
    if (!(std::abs(data.autoControlLength) <= 10.0f))
        return Fail(
            fmt::format("path points: \"autoControlLength\" {} is beyond 10", data.autoControlLength));
    std::size_t angles = data.perAnchorNormalsAngle.size();
    // An empty list is allowed here and stands for zero at each anchor; any other length must
    // match, since angles are looked up by anchor index.
    if (angles != 0 && angles != AnchorCount(data)) {
        return Fail(fmt::format("path points: \"perAnchorNormalsAngle\" has {} entries for {} anchors",
                                angles, AnchorCount(data)));
    }
    return {};
}

// Exceptions of the JSON library become a failed result, so callers have one error path; other
// exceptions, such as running out of memory, still pass through.
Result<PathPointsData> ReadPathPointsData(const nlohmann::json& json) {
    // The checks above avoid every throwing accessor; this only guards against a missed one.
    try {
        return ReadChecked(json);
    } catch (const nlohmann::json::exception& e) {
        return Fail(fmt::format("path points: {}", e.what()));
    }
}

Result<PathPointsData> ParsePathPointsData(std::string_view text) {
    auto json = ParseJson(text);
    if (!json) return Fail("path points: " + json.Error());
    return ReadPathPointsData(*json);
}

// The keys must stay the same as those the readers look up: a misspelt optional key would be read
// back as its default without an error. Each inner pair begins with a string, which makes the JSON
// library build an object from the list instead of an array.
nlohmann::json WritePathPointsData(const PathPointsData& data) {
    nlohmann::json points = nlohmann::json::array();
    for (const glm::vec3& p : data.points) points.push_back({p.x, p.y, p.z});
    return {
        {"points", std::move(points)},
        {"closed", data.closed},
        {"space", ToString(data.space)},
        {"controlMode", ToString(data.controlMode)},
        {"autoControlLength", data.autoControlLength},
        {"perAnchorNormalsAngle", data.perAnchorNormalsAngle},
        {"globalNormalsAngle", data.globalNormalsAngle},
        {"flipNormals", data.flipNormals},
    };
}

std::string_view ToString(PathSpace space) {
    switch (space) {
        case PathSpace::xyz:
            return "xyz";
        case PathSpace::xy:
            return "xy";
        case PathSpace::xz:
            return "xz";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "xyz";
}

std::string_view ToString(ControlMode mode) {
    switch (mode) {
        case ControlMode::Aligned:
            return "Aligned";
        case ControlMode::Mirrored:
            return "Mirrored";
        case ControlMode::Free:
            return "Free";
        case ControlMode::Automatic:
            return "Automatic";
    }
    // The same fallback as for the spaces: a stray value is written as a name the reader accepts.
    return "Aligned";
}

}  // namespace engine
