#pragma once

#include "engine/path/BezierPath.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstddef>
#include <vector>

namespace engine {

// What a query beyond either end of the path returns. Stop clamps to the ends; Loop wraps,
// so the full length is the start again; Reverse runs back and forth (ping-pong).
enum class EndOfPathInstruction { Loop, Reverse, Stop };

// A bezier path sampled at even arc-length spacing. Distances are arc lengths; between two
// samples the queries interpolate linearly.
//
// Each sample has a tangent (the direction of travel) and a normal (the road's up): the
// world up, or -z for a path in the xy plane, made perpendicular to the tangent, then turned
// about the tangent by the path's normal angles (positive degrees tilt it towards the left,
// as glm::angleAxis turns), and reversed when the path flips its normals.
class VertexPath {
  public:
    static constexpr float kDefaultSpacing = 0.1f;

    VertexPath() = default;
    // Spacing is the largest gap between samples; the samples divide the length evenly.
    explicit VertexPath(const BezierPath& path, float spacing = kDefaultSpacing);

    bool IsEmpty() const { return m_points.empty(); }
    bool IsClosed() const { return m_closed; }
    float Length() const { return m_length; }
    std::size_t SampleCount() const { return m_points.size(); }
    const std::vector<glm::vec3>& Points() const { return m_points; }
    const std::vector<glm::vec3>& Tangents() const { return m_tangents; }
    const std::vector<glm::vec3>& Normals() const { return m_normals; }
    const std::vector<float>& Distances() const { return m_distances; }

    glm::vec3 GetPointAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    glm::vec3 GetDirectionAtDistance(float distance,
                                     EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    glm::vec3 GetNormalAtDistance(float distance,
                                  EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    // +z along the direction, +y along the normal.
    glm::quat GetRotationAtDistance(float distance,
                                    EndOfPathInstruction end = EndOfPathInstruction::Loop) const;

    // Time is the fraction of the length, 0 at the start and 1 at the end.
    glm::vec3 GetPointAtTime(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    glm::vec3 GetDirectionAtTime(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    glm::vec3 GetNormalAtTime(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    glm::quat GetRotationAtTime(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;

    // The distance of the point on the sampled path nearest to `point`.
    float GetClosestDistanceAlongPath(const glm::vec3& point) const;
    float GetClosestTimeOnPath(const glm::vec3& point) const;

    // Where `distance` lands inside [0, Length] under the end-of-path rule.
    float ResolveDistance(float distance, EndOfPathInstruction end) const;

  private:
    // The sample at or before a resolved distance and the fraction of the way to the next one.
    struct Place {
        std::size_t index;
        float fraction;
    };
    Place Locate(float distance, EndOfPathInstruction end) const;
    glm::vec3 Blend(const std::vector<glm::vec3>& values, const Place& place) const;
    // Blends unit vectors and keeps the result a unit vector.
    glm::vec3 BlendDirection(const std::vector<glm::vec3>& values, const Place& place) const;
    float TimeToDistance(float t) const { return t * m_length; }

    std::vector<glm::vec3> m_points;
    std::vector<glm::vec3> m_tangents;
    std::vector<glm::vec3> m_normals;
    std::vector<float> m_distances;
    float m_length = 0.0f;
    bool m_closed = false;
};

}  // namespace engine
