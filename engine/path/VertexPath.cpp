/*
 * Converts a bezier path into evenly spaced samples and answers queries by distance or time along
 * them. The constructor first measures the curve with fine chords, then walks those marks to find
 * the curve parameter for each even distance and stores point, tangent, normal and distance in
 * parallel arrays. Distance queries pass through ResolveDistance, which applies the end rule, and
 * Locate, which finds the pair of samples to blend; time queries scale to a distance first. The
 * closest-point search works on the same samples, as straight chords.
 */
#include "engine/path/VertexPath.h"

#include "engine/core/Log.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr float kTiny = 1e-6f;
// Chords this much finer than the sample spacing measure arc length to well under 1e-4.
constexpr int kMeasureStepsPerSample = 8;
constexpr int kMinMeasureStepsPerSegment = 8;
constexpr int kMaxMeasureStepsPerSegment = 1 << 16;
constexpr std::size_t kMaxSamples = 1'000'000;

// Arc length measured up to a path parameter u = segment + t.
struct ArcMark {
    // The whole part names the segment and the rest is t within it: 2.25 is a quarter of the way
    // through the third segment.
    double u;
    double length;
};

// Chords of a segment: the control polygon is never shorter than the curve, so the chords are
// never too long.
int MeasureSteps(const BezierPath& path, int segment, float spacing) {
    auto [a, b, c, d] = path.SegmentPoints(segment);
    float hull = glm::length(b - a) + glm::length(c - b) + glm::length(d - c);
    // A control polygon of length 10 at spacing 0.5 gives 10 * 8 / 0.5 = 160 chords. The clamp is
    // done in double, before the cast, because converting a double beyond int's range is
    // undefined.
    double steps = std::ceil(hull * kMeasureStepsPerSample / spacing);
    return static_cast<int>(
        std::clamp(steps, double{kMinMeasureStepsPerSegment}, double{kMaxMeasureStepsPerSegment}));
}

std::vector<ArcMark> MeasureArc(const BezierPath& path, float spacing) {
    // Sized once: a long road has marks by the hundred thousand, and each doubling copied them all.
    std::size_t total = 1;
    for (int segment = 0; segment < path.SegmentCount(); ++segment)
        total += static_cast<std::size_t>(MeasureSteps(path, segment, spacing));
    std::vector<ArcMark> marks;
    marks.reserve(total);
    marks.push_back({0.0, 0.0});
    double length = 0.0;
    for (int segment = 0; segment < path.SegmentCount(); ++segment) {
        const std::array<glm::vec3, 4> points = path.SegmentPoints(segment);
        const int count = MeasureSteps(path, segment, spacing);
        glm::vec3 previous = points[0];
        // Starting at step 1 avoids a second mark at each joint: the previous segment's last step
        // has t = 1, which is already this segment's start.
        for (int step = 1; step <= count; ++step) {
            float t = static_cast<float>(step) / static_cast<float>(count);
            glm::vec3 point = BezierPath::PointOnCubic(points, t);
            length += glm::length(point - previous);
            marks.push_back({segment + static_cast<double>(t), length});
            previous = point;
        }
    }
    return marks;
}

glm::vec3 TangentOnSegment(const BezierPath& path, int segment, float t, const glm::vec3& fallback) {
    glm::vec3 derivative = path.DerivativeOnSegment(segment, t);
    if (glm::length(derivative) > kTiny) return glm::normalize(derivative);
    // A control on its anchor stops the derivative at the end; the chord nearby still has a direction.
    constexpr float kStep = 1e-3f;
    // The range is cut off at the segment's ends, so at t = 0 the chord runs from 0 to 0.001. If
    // even that has no length, the caller's fallback is returned.
    glm::vec3 chord = path.PointOnSegment(segment, std::min(t + kStep, 1.0f)) -
                      path.PointOnSegment(segment, std::max(t - kStep, 0.0f));
    return glm::length(chord) > kTiny ? glm::normalize(chord) : fallback;
}

glm::vec3 AnyPerpendicular(const glm::vec3& v) {
    // Expects a unit vector. The x axis is avoided when v nearly runs along it, as the cross
    // product would then be close to zero and could not be normalized reliably.
    glm::vec3 other = std::abs(v.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1);
    return glm::normalize(glm::cross(v, other));
}

// The up direction made perpendicular to the tangent; where the tangent runs along it, the
// previous sample's normal is carried over.
glm::vec3 UprightNormal(const glm::vec3& up, const glm::vec3& tangent, const glm::vec3* previous) {
    // Subtracts the part of up that lies along the tangent. For up (0, 1, 0) and tangent (0, 0.6,
    // 0.8) this leaves (0, 0.64, -0.48), normalized to (0, 0.8, -0.6).
    glm::vec3 normal = up - glm::dot(up, tangent) * tangent;
    if (glm::length(normal) > 1e-4f) return glm::normalize(normal);
    if (previous) {
        normal = *previous - glm::dot(*previous, tangent) * tangent;
        if (glm::length(normal) > 1e-4f) return glm::normalize(normal);
    }
    return AnyPerpendicular(tangent);
}

}  // namespace

VertexPath::VertexPath(const BezierPath& path, float spacing) : m_closed(path.IsClosed()) {
    if (path.IsEmpty()) return;
    if (!std::isfinite(spacing) || spacing <= 0.0f) {
        Log::Warning("vertex path: spacing {} is not positive, using {}", spacing, kDefaultSpacing);
        spacing = kDefaultSpacing;
    }
    const std::vector<ArcMark> marks = MeasureArc(path, spacing);
    const double total = marks.back().length;
    m_length = static_cast<float>(total);

    // Rounding up keeps gaps within the spacing: length 10.2 at 0.5 gives 21 gaps and 22 samples.
    // The lower bound of 1 gives even a path of zero length two samples, which Locate relies on;
    // at the upper bound the gaps grow wider instead.
    const std::size_t gaps =
        std::clamp<std::size_t>(static_cast<std::size_t>(std::ceil(total / spacing)), 1, kMaxSamples - 1);
    const glm::vec3 up = path.Data().space == PathSpace::xy ? glm::vec3(0, 0, -1) : glm::vec3(0, 1, 0);
    const int lastSegment = path.SegmentCount() - 1;
    m_points.reserve(gaps + 1);
    m_tangents.reserve(gaps + 1);
    m_normals.reserve(gaps + 1);
    m_distances.reserve(gaps + 1);

    // Sample distances only rise, so this index never moves back and the whole walk is linear in
    // marks plus samples. It starts at 1 so that a mark before it exists.
    std::size_t mark = 1;
    // Kept apart from m_normals, whose entries are already turned and perhaps flipped; carrying
    // one of those over would apply the angle twice.
    glm::vec3 upright(0.0f);
    for (std::size_t sample = 0; sample <= gaps; ++sample) {
        // The last sample takes the total itself, so rounding cannot leave it short of the end.
        const double distance = sample == gaps ? total : total * static_cast<double>(sample) / gaps;
        while (mark + 1 < marks.size() && marks[mark].length < distance) ++mark;
        const ArcMark& from = marks[mark - 1];
        const ArcMark& to = marks[mark];
        const double span = to.length - from.length;
        // Marks at the same length, as on a segment whose points coincide, would divide by zero.
        const double fraction = span > 0.0 ? std::clamp((distance - from.length) / span, 0.0, 1.0) : 0.0;
        const double u = from.u + (to.u - from.u) * fraction;
        // At the very end u equals the segment count, so with 3 segments u = 3 becomes segment 2
        // with t = 1.
        const int segment = std::min(static_cast<int>(u), lastSegment);
        const float t = static_cast<float>(u - segment);

        const glm::vec3 previousTangent = m_tangents.empty() ? glm::vec3(0, 0, 1) : m_tangents.back();
        const glm::vec3 tangent = TangentOnSegment(path, segment, t, previousTangent);
        upright = UprightNormal(up, tangent, m_normals.empty() ? nullptr : &upright);
        glm::vec3 normal = glm::angleAxis(glm::radians(path.NormalAngle(segment, t)), tangent) * upright;
        if (path.Data().flipNormals) normal = -normal;

        m_points.push_back(path.PointOnSegment(segment, t));
        m_tangents.push_back(tangent);
        m_normals.push_back(glm::normalize(normal));
        m_distances.push_back(static_cast<float>(distance));
    }
}

float VertexPath::ResolveDistance(float distance, EndOfPathInstruction end) const {
    if (std::isnan(distance)) return 0.0f;
    // These cases must not reach fmod, which gives NaN for an infinite distance or a zero length.
    // Clamping sends infinities to the nearer end.
    if (m_length <= 0.0f || std::isinf(distance) || end == EndOfPathInstruction::Stop) {
        return std::clamp(distance, 0.0f, m_length);
    }
    if (end == EndOfPathInstruction::Loop) {
        // fmod keeps the sign of its input. On a length of 10, 23 becomes 3, -3 becomes 7 and 10
        // becomes 0.
        float wrapped = std::fmod(distance, m_length);
        return wrapped < 0.0f ? wrapped + m_length : wrapped;
    }
    // One period is out and back. On a length of 10, 13 folds to 7, while -3 becomes 17 and then
    // 3.
    float thereAndBack = 2.0f * m_length;
    float wrapped = std::fmod(distance, thereAndBack);
    if (wrapped < 0.0f) wrapped += thereAndBack;
    return wrapped <= m_length ? wrapped : thereAndBack - wrapped;
}

// A non-empty path always has at least two samples.
VertexPath::Place VertexPath::Locate(float distance, EndOfPathInstruction end) const {
    // Callers must rule out an empty path first, as the subtraction of 2 below would wrap around.
    const float resolved = ResolveDistance(distance, end);
    auto after = std::upper_bound(m_distances.begin(), m_distances.end(), resolved);
    std::size_t index =
        static_cast<std::size_t>(std::max<std::ptrdiff_t>(after - m_distances.begin() - 1, 0));
    // Leaves room for index + 1. At the full length of a path with 5 samples the search gives 4,
    // which becomes 3 with fraction 1, the last sample exactly.
    index = std::min(index, m_points.size() - 2);
    const float span = m_distances[index + 1] - m_distances[index];
    const float fraction =
        span > 0.0f ? std::clamp((resolved - m_distances[index]) / span, 0.0f, 1.0f) : 0.0f;
    return {index, fraction};
}

glm::vec3 VertexPath::Blend(const std::vector<glm::vec3>& values, const Place& place) const {
    return values[place.index] + (values[place.index + 1] - values[place.index]) * place.fraction;
}

glm::vec3 VertexPath::BlendDirection(const std::vector<glm::vec3>& values, const Place& place) const {
    glm::vec3 blended = Blend(values, place);
    // Opposite directions cancel out halfway between samples; the earlier sample's direction is
    // then used instead of normalizing zero.
    return glm::length(blended) > kTiny ? glm::normalize(blended) : values[place.index];
}

glm::vec3 VertexPath::GetPointAtDistance(float distance, EndOfPathInstruction end) const {
    if (IsEmpty()) return glm::vec3(0.0f);
    return Blend(m_points, Locate(distance, end));
}

glm::vec3 VertexPath::GetDirectionAtDistance(float distance, EndOfPathInstruction end) const {
    if (IsEmpty()) return glm::vec3(0, 0, 1);
    return BlendDirection(m_tangents, Locate(distance, end));
}

glm::vec3 VertexPath::GetNormalAtDistance(float distance, EndOfPathInstruction end) const {
    if (IsEmpty()) return glm::vec3(0, 1, 0);
    return BlendDirection(m_normals, Locate(distance, end));
}

glm::quat VertexPath::GetRotationAtDistance(float distance, EndOfPathInstruction end) const {
    // The identity rotation agrees with the +z direction and +y normal that the other queries
    // return for an empty path.
    if (IsEmpty()) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const Place place = Locate(distance, end);
    // The blended normal need not be exactly perpendicular to the blended direction; the look-at
    // keeps the direction and derives the other axes from cross products.
    return glm::quatLookAtLH(BlendDirection(m_tangents, place), BlendDirection(m_normals, place));
}

// The end rule sees the scaled distance, so t = 1.25 on a length of 10 gives 12.5: 2.5 under Loop,
// 7.5 under Reverse and 10 under Stop.
glm::vec3 VertexPath::GetPointAtTime(float t, EndOfPathInstruction end) const {
    return GetPointAtDistance(TimeToDistance(t), end);
}

glm::vec3 VertexPath::GetDirectionAtTime(float t, EndOfPathInstruction end) const {
    return GetDirectionAtDistance(TimeToDistance(t), end);
}

glm::vec3 VertexPath::GetNormalAtTime(float t, EndOfPathInstruction end) const {
    return GetNormalAtDistance(TimeToDistance(t), end);
}

glm::quat VertexPath::GetRotationAtTime(float t, EndOfPathInstruction end) const {
    return GetRotationAtDistance(TimeToDistance(t), end);
}

// Tests each chord, so the cost grows with the number of samples. The strict comparison keeps the
// earliest of equally near places.
float VertexPath::GetClosestDistanceAlongPath(const glm::vec3& point) const {
    if (m_points.size() < 2) return 0.0f;
    float bestSquared = std::numeric_limits<float>::max();
    float bestDistance = 0.0f;
    for (std::size_t i = 0; i + 1 < m_points.size(); ++i) {
        glm::vec3 chord = m_points[i + 1] - m_points[i];
        float chordSquared = glm::dot(chord, chord);
        float along = chordSquared > 0.0f
                          ? std::clamp(glm::dot(point - m_points[i], chord) / chordSquared, 0.0f, 1.0f)
                          : 0.0f;
        glm::vec3 offset = m_points[i] + chord * along - point;
        float squared = glm::dot(offset, offset);
        if (squared < bestSquared) {
            bestSquared = squared;
            // Interpolates stored arc lengths, so the result can be passed straight to the
            // distance queries.
            bestDistance = m_distances[i] + (m_distances[i + 1] - m_distances[i]) * along;
        }
    }
    return bestDistance;
}

float VertexPath::GetClosestTimeOnPath(const glm::vec3& point) const {
    // A result of 1 means the end, which a query under Loop takes back to the start.
    return m_length > 0.0f ? GetClosestDistanceAlongPath(point) / m_length : 0.0f;
}

}  // namespace engine
