/*
 * Moves a value along a smooth curve at a speed set by the ease alone. Begin reads the start
 * value, samples the curve through the waypoints into a polyline and sums its lengths; Apply turns
 * eased progress into a distance, and PointAt looks that distance up. m_samples and m_lengths run
 * in parallel, so they must be rebuilt together.
 */
#include "engine/tween/PathTween.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

// The tangent at p1 is (p2 - p0) / 2 and at p2 is (p3 - p1) / 2, so neighbouring spans join
// without a kink.
glm::vec3 CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                     float u) {
    const float u2 = u * u;
    const float u3 = u2 * u;
    return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

std::vector<glm::vec3> SampleCatmullRom(const std::vector<glm::vec3>& points, int resolution) {
    if (points.size() < 2) return points;
    resolution = std::max(1, resolution);
    const std::size_t last = points.size() - 1;
    // The end spans lack an outer neighbour, so one is extrapolated: for points 0 and 1 on a line,
    // index -1 yields -1 and index 2 yields 2.
    const auto at = [&](std::ptrdiff_t i) {
        if (i < 0) return 2.0f * points[0] - points[1];
        if (static_cast<std::size_t>(i) > last) return 2.0f * points[last] - points[last - 1];
        return points[static_cast<std::size_t>(i)];
    };
    std::vector<glm::vec3> samples;
    // Three points at resolution 10 make 2 * 10 + 1 = 21 samples.
    samples.reserve(last * static_cast<std::size_t>(resolution) + 1);
    for (std::size_t span = 0; span < last; ++span) {
        const auto i = static_cast<std::ptrdiff_t>(span);
        // The waypoints themselves, not the formula's rounding of them.
        samples.push_back(points[span]);
        for (int k = 1; k < resolution; ++k) {
            const float u = static_cast<float>(k) / static_cast<float>(resolution);
            samples.push_back(CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), u));
        }
    }
    samples.push_back(points[last]);
    return samples;
}

PathTween::PathTween(Getter getter, Setter setter, std::vector<glm::vec3> waypoints, int resolution,
                     float duration)
    : Tween(duration),
      m_getter(std::move(getter)),
      m_setter(std::move(setter)),
      m_waypoints(std::move(waypoints)),
      m_resolution(resolution) {
    if (m_waypoints.empty()) Log::Warning("Path tween without waypoints; it stays where it starts");
}

PathTween& PathTween::SetLookAhead(float fraction, Orient orient) {
    // A fraction of 0 turns orientation off, as Apply requires a positive one.
    m_lookAhead = std::clamp(fraction, 0.0f, 1.0f);
    m_orient = std::move(orient);
    return *this;
}

void PathTween::Begin() {
    std::vector<glm::vec3> points;
    // One slot more than the waypoints, for the start value.
    points.reserve(m_waypoints.size() + 1);
    const glm::vec3 start =
        m_getter ? m_getter() : (m_waypoints.empty() ? glm::vec3(0.0f) : m_waypoints.front());
    // A path that names its start point does not get a zero-length first span.
    if (m_waypoints.empty() || glm::length(m_waypoints.front() - start) > 1e-5f) points.push_back(start);
    points.insert(points.end(), m_waypoints.begin(), m_waypoints.end());
    m_samples = SampleCatmullRom(points, m_resolution);
    // The first length stays 0 and the rest accumulate, which keeps the list ascending for the
    // binary search in PointAt.
    m_lengths.assign(m_samples.size(), 0.0f);
    for (std::size_t i = 1; i < m_samples.size(); ++i) {
        m_lengths[i] = m_lengths[i - 1] + glm::length(m_samples[i] - m_samples[i - 1]);
    }
}

glm::vec3 PathTween::PointAt(float distance) const {
    if (m_samples.size() < 2) return m_samples.empty() ? glm::vec3(0.0f) : m_samples.front();
    // Written so that a NaN distance or length (waypoints too far apart for a float) stays in bounds.
    if (!(distance > 0.0f)) return m_samples.front();
    if (!(distance < m_lengths.back())) return m_samples.back();
    // Finds the first sample beyond the distance. With lengths 0, 2, 5 and distance 3, i is 2 and
    // u is (3 - 2) / 3, a third of the way along that segment.
    const auto next = std::upper_bound(m_lengths.begin(), m_lengths.end(), distance);
    const auto i =
        std::clamp<std::size_t>(static_cast<std::size_t>(next - m_lengths.begin()), 1, m_lengths.size() - 1);
    const float span = m_lengths[i] - m_lengths[i - 1];
    const float u = span > 0.0f ? (distance - m_lengths[i - 1]) / span : 0.0f;
    return m_samples[i - 1] * (1.0f - u) + m_samples[i] * u;
}

void PathTween::Apply(float eased, float /*t*/) {
    if (m_samples.empty()) return;
    const float length = Length();
    // An ease that overshoots gives a distance below 0 or past the length, and PointAt holds it at
    // the nearer end.
    const float distance = eased * length;
    const glm::vec3 position = PointAt(distance);
    if (m_setter) m_setter(position);
    if (m_orient && m_lookAhead > 0.0f) {
        const glm::vec3 ahead = PointAt(distance + m_lookAhead * length) - position;
        // At the very end there is nothing ahead; the last heading stays.
        if (glm::length(ahead) > 1e-5f) m_orient(glm::normalize(ahead));
    }
}

PathTween& TweenPath(TweenRegistry& registry, PathTween::Getter getter, PathTween::Setter setter,
                     std::vector<glm::vec3> waypoints, float duration, int resolution) {
    return registry.Add<PathTween>(std::move(getter), std::move(setter), std::move(waypoints), resolution,
                                   duration);
}

}  // namespace engine
