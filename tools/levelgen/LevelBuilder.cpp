/*
 * Turns a parsed LevelDescription into a game::Level, or into a list of errors that only the
 * finished road can reveal. The constructor lays out the path and measures it; Run then makes its
 * checks before it creates a single record. The checks read the description and the path and
 * collect messages in m_errors, so one run can report several faults. If there are none, records
 * are written in a fixed order: player group, platforms, objects by distance, stations, finish
 * line. Positions come from a distance along the path and an offset across it.
 */
#include "tools/levelgen/LevelBuilder.h"

#include "engine/path/BezierPath.h"
#include "engine/path/VertexPath.h"
#include "tools/levelgen/ObjectKinds.h"
#include "tools/levelgen/RoadShape.h"

#include <spdlog/fmt/fmt.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace levelgen {
namespace {

using engine::EndOfPathInstruction;

// The heading must stay this close to +z where the finish, a reserved stretch or a hand
// goes: stations stop the couple at a world z, and hands sweep in world x.
constexpr float kAlongZDegrees = 2.0f;
// Tighter than the limit for spaces and hands: a heading 1 degree off passes in a space but is an
// error in the finish stretch.
constexpr float kFinishAlongZDegrees = 0.5f;
// Hands sweep towards world x = ±1, so the road must run through x = 0 where they stand.
constexpr float kHandCentreTolerance = 0.25f;
// Two objects closer than this along and across the road are a typing slip.
constexpr float kOverlap = 1.0f;
// Platform pieces under a road stay this far below its surface, so the two never fight for
// the same pixels.
constexpr float kPlatformBelowRoad = 0.05f;
// A jump area throws the couple at least this far ahead.
constexpr float kShortestJump = 3.0f;

// Left and right count alike because of the abs, and height is ignored. A heading of (1, 0, 1)
// gives 45 degrees, and one straight back along -z gives 180, not 0.
float DegreesFromZ(const glm::vec3& direction) {
    return glm::degrees(std::atan2(std::abs(direction.x), direction.z));
}

// Keeps a reference to the description, which must outlive the Builder.
class Builder {
  public:
    explicit Builder(const LevelDescription& description) : m_description(description) {
        // A level without a road still needs a path to measure distances on, so it gets one
        // straight piece. Its line is 0 because no statement stands behind it.
        const std::vector<RoadPiece> straight{{description.straightLength, 0.0f, 0}};
        m_points = BuildRoadPoints(description.hasRoad ? std::span<const RoadPiece>(description.road)
                                                       : std::span<const RoadPiece>(straight));
        m_path = engine::VertexPath(engine::BezierPath(m_points));
        m_length = m_path.Length();
    }

    Checked<game::Level> Run() {
        CheckRoad();
        for (const Reservation& space : m_description.reservations) CheckReservation(space);
        for (const StationPlacement& station : m_description.stations) CheckStation(station);
        for (const Placement& placement : m_description.placements) CheckPlacement(placement);
        CheckOverlaps();
        if (!m_errors.empty()) return engine::Fail(std::move(m_errors));

        game::Level level;
        level.LevelID = m_description.levelId;
        level.sourceFile = m_description.sourceName;
        // Without a road the straight path only serves to place things here, and its points are
        // left out of the level.
        if (m_description.hasRoad) level.pathPointsData = m_points;
        level.CapturedDatas.push_back(PlayerGroup());
        AddPlatforms(level.CapturedDatas);
        std::vector<const Placement*> ordered;
        for (const Placement& placement : m_description.placements) ordered.push_back(&placement);
        // The stable sort keeps objects at the same distance in the order of the description, lane
        // by lane. Pointers are sorted, so the placements themselves stay untouched.
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const Placement* a, const Placement* b) { return a->distance < b->distance; });
        for (const Placement* placement : ordered) level.CapturedDatas.push_back(Object(*placement));
        for (const StationPlacement& station : m_description.stations) {
            level.CapturedDatas.push_back(Placed(station.prefabId, station.distance, 0.0f));
        }
        level.CapturedDatas.push_back(Placed(kFinishLineTemplate, m_length, 0.0f));
        return level;
    }

  private:
    template <typename... Args>
    void Error(int line, fmt::format_string<Args...> format, Args&&... args) {
        m_errors.push_back(fmt::format("{}:{}: {}", m_description.sourceName, line,
                                       fmt::format(format, std::forward<Args>(args)...)));
    }

    glm::vec3 Point(float distance) const {
        return m_path.GetPointAtDistance(distance, EndOfPathInstruction::Stop);
    }
    glm::vec3 Right(float distance) const {
        // With a normal of +y and a heading of +z the cross product is +x, so positive offsets lie
        // to the right. Swapping the two arguments would mirror each object across the road.
        return glm::normalize(
            glm::cross(m_path.GetNormalAtDistance(distance, EndOfPathInstruction::Stop),
                       m_path.GetDirectionAtDistance(distance, EndOfPathInstruction::Stop)));
    }

    // The largest angle between the road's heading and +z over [from, to].
    float LargestTurnFromZ(float from, float to) const {
        float largest = 0.0f;
        constexpr float kStep = 0.25f;
        // Runs one step past the end and clamps, so that `to` itself is measured: from 10 to 10.6
        // the samples are 10, 10.25, 10.5 and 10.6.
        for (float d = from; d < to + kStep; d += kStep) {
            const float at = std::min(d, to);
            largest = std::max(largest,
                               DegreesFromZ(m_path.GetDirectionAtDistance(at, EndOfPathInstruction::Stop)));
        }
        return largest;
    }

    void CheckRoad() {
        const int line = m_description.road.empty() ? 0 : m_description.road.back().line;
        const float shortest = kFirstObjectDistance + kFinishRoom;
        // Returning here ensures that the finish stretch measured below starts no earlier than
        // kFirstObjectDistance.
        if (m_length < shortest)
            return Error(line, "the road is {:.1f} units long; it needs at least {}", m_length, shortest);
        const float turn = LargestTurnFromZ(m_length - kFinishRoom, m_length);
        if (turn > kFinishAlongZDegrees) {
            Error(line,
                  "the last {} units of the road must run straight along +z for the finish; they turn {:.1f} "
                  "degrees away",
                  kFinishRoom, turn);
        }
    }

    // Only the far end is checked here. The start and the heading are covered by the reservation
    // the parser adds for each station, but a reservation may run to the road's end, while a
    // station must stop before the finish stretch.
    void CheckStation(const StationPlacement& station) {
        const float finishRoom = m_length - kFinishRoom;
        if (station.distance + kStationLength > finishRoom) {
            Error(station.line,
                  "station at {}: it takes {} units of road, which must end before the finish at {:.1f}",
                  station.distance, kStationLength, finishRoom);
        }
    }

    // The bounds come first and return, so the heading is only measured on road that exists.
    void CheckReservation(const Reservation& space) {
        if (space.from < kFirstObjectDistance || space.to > m_length) {
            return Error(space.line, "the space {}..{} must lie between {} and the road's end at {:.1f}",
                         space.from, space.to, kFirstObjectDistance, m_length);
        }
        if (const float turn = LargestTurnFromZ(space.from, space.to); turn > kAlongZDegrees) {
            Error(space.line,
                  "the space {}..{} ({}) must be on road running along +z; it turns {:.1f} degrees away",
                  space.from, space.to, space.purpose, turn);
        }
    }

    void CheckPlacement(const Placement& p) {
        const std::string_view name = p.kind->name;
        const float lastDistance = m_length - kFinishRoom;
        if (p.distance < kFirstObjectDistance || p.distance > lastDistance) {
            Error(p.line, "{} at {}: objects go between {} and {:.1f} (the finish takes the last {} units)",
                  name, p.distance, kFirstObjectDistance, lastDistance, kFinishRoom);
        }
        if (std::abs(p.lateral) > kMaxLateral) {
            Error(p.line, "{} at {}: {} across is off the couple's reach (at most {} either side)", name,
                  p.distance, p.lateral, kMaxLateral);
        }
        for (const Reservation& space : m_description.reservations) {
            // Both ends belong to the space: an object exactly at `from` or `to` is refused.
            if (p.distance >= space.from && p.distance <= space.to) {
                Error(p.line, "{} at {} is inside the space {}..{} kept for the {}", name, p.distance,
                      space.from, space.to, space.purpose);
            }
        }
        if (p.kind->jumpArea) CheckJump(p, lastDistance);
        if (p.kind->sweepsWorldX) CheckHand(p);
    }

    void CheckJump(const Placement& p, float lastDistance) {
        // On a road the movement puts the couple back on its road point every frame, so a
        // jump would land where it took off.
        if (m_description.hasRoad) return Error(p.line, "jump areas belong on levels with `road none`");
        // The parser turns away a jump area without `to`, so the optional holds a value here.
        const float landing = *p.landingDistance;
        // With a shortest jump of 3, an area at 20 needs a landing at 23 or beyond, and no later
        // than the start of the finish stretch.
        if (landing < p.distance + kShortestJump || landing > lastDistance) {
            Error(p.line, "jump at {}: the landing must lie between {} and {:.1f}", p.distance,
                  p.distance + kShortestJump, lastDistance);
        }
    }

    void CheckHand(const Placement& p) {
        // Looks one unit to either side, cut off at the ends of the path, because the hand needs
        // straight road around it and not just at its own point.
        const float turn =
            LargestTurnFromZ(std::max(0.0f, p.distance - 1.0f), std::min(m_length, p.distance + 1.0f));
        const float centreX = Point(p.distance).x;
        if (turn > kAlongZDegrees || std::abs(centreX) > kHandCentreTolerance) {
            Error(p.line,
                  "hand at {}: hands sweep in world x, so the road must run along +z through x = 0 there (it "
                  "turns "
                  "{:.1f} degrees, its centre is at x = {:.2f})",
                  p.distance, turn, centreX);
        }
    }

    void CheckOverlaps() {
        const auto& all = m_description.placements;
        for (std::size_t i = 0; i < all.size(); ++i) {
            for (std::size_t j = i + 1; j < all.size(); ++j) {
                // Both gaps must be below 1 to count. Objects at 10 and 10.5 in lanes 0 and 1
                // pass, while in the same lane they overlap. Neighbours within one row are
                // compared too, so a step of 0.5 reports itself.
                if (std::abs(all[i].distance - all[j].distance) < kOverlap &&
                    std::abs(all[i].lateral - all[j].lateral) < kOverlap) {
                    Error(all[j].line, "{} at {} ({} across) overlaps {} at {} (line {})", all[j].kind->name,
                          all[j].distance, all[j].lateral, all[i].kind->name, all[i].distance, all[i].line);
                }
            }
        }
    }

    // A record placed on the road, facing along it; the template keeps its own scale.
    game::CapturedData Placed(int prefabId, float distance, float lateral) const {
        game::TransformData transform;
        transform.CacheScale = false;
        // The offset follows the road's own right, not world x, so lanes stay parallel to the
        // centre line through bends.
        transform.Position = Point(distance) + Right(distance) * lateral;
        transform.Rotation = m_path.GetRotationAtDistance(distance, EndOfPathInstruction::Stop);
        game::CapturedData record;
        record.PrefabID = prefabId;
        record.transformData = transform;
        return record;
    }

    game::CapturedData PlayerGroup() const {
        game::CapturedData record = Placed(kPlayerGroupTemplate, kStartDistance, 0.0f);
        const glm::vec3 position = Point(kStartDistance);
        // Replaces the position and rotation that Placed filled in: the group is raised by
        // kGroupHeight and looks at a point further along the road. The direction is taken between
        // two unraised points, so the extra height does not tilt it.
        record.transformData->Position = position + glm::vec3(0.0f, kGroupHeight, 0.0f);
        record.transformData->Rotation = glm::quatLookAtLH(
            glm::normalize(Point(kStartDistance + kStartLookAhead) - position), glm::vec3(0, 1, 0));
        return record;
    }

    void AddPlatforms(std::vector<game::CapturedData>& records) const {
        const float spacing = m_description.platformSpacing;
        // The slack stops rounding from adding a piece: 100 / 10 coming out as 10.00001 still
        // gives 10. A real remainder counts, so a length of 105 gives 11 pieces.
        const int count = static_cast<int>(std::ceil(m_length / spacing - 1e-3f));
        // Under a road the road's own surface is the ground; the pieces sit just below it.
        const float drop = m_description.hasRoad ? kPlatformBelowRoad : 0.0f;
        for (int i = 0; i < count; ++i) {
            // The half step puts each piece in the middle of its stretch: with a spacing of 10
            // they stand at 5, 15, 25 and so on.
            records.push_back(Placed(kPlatformTemplate, spacing * (static_cast<float>(i) + 0.5f), 0.0f));
            records.back().transformData->Position.y -= drop;
        }
    }

    game::CapturedData Object(const Placement& p) const {
        game::CapturedData record = Placed(p.prefabId, p.distance, p.lateral);
        if (p.kind->collectableType) {
            record.collectableData =
                std::make_shared<game::CollectableData>(game::CollectableData{*p.kind->collectableType});
        }
        // The parser refuses a gate without a value, so p.gate is set here. Each record gets its
        // own MathColData, even when several come from one statement.
        if (p.kind->gate) record.mathColData = std::make_shared<game::MathColData>(*p.gate);
        // The landing is stored as a world position on the centre line; the area's own offset
        // across the road is not applied to it.
        if (p.kind->jumpArea) record.jumpAreaData = game::JumpAreaData{Point(*p.landingDistance)};
        return record;
    }

    const LevelDescription& m_description;
    engine::PathPointsData m_points;
    engine::VertexPath m_path;
    float m_length = 0.0f;
    std::vector<std::string> m_errors;
};

}  // namespace

Checked<game::Level> BuildLevel(const LevelDescription& description) {
    return Builder(description).Run();
}

}  // namespace levelgen
