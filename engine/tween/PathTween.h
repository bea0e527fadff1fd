#pragma once

#include "engine/tween/TweenRegistry.h"

#include <glm/glm.hpp>

#include <functional>
#include <vector>

namespace engine {

// Uniform Catmull-Rom: the curve between p1 (u = 0) and p2 (u = 1).
glm::vec3 CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                     float u);
// A polyline through every point with `resolution` segments per span; the ends are
// continued by mirroring their neighbours.
std::vector<glm::vec3> SampleCatmullRom(const std::vector<glm::vec3>& points, int resolution);

// Moves through the waypoints along a Catmull-Rom curve at constant speed; the ease
// maps time to distance. The curve starts at the value read when the tween begins.
class PathTween : public Tween {
  public:
    using Getter = std::function<glm::vec3()>;
    using Setter = std::function<void(const glm::vec3&)>;
    using Orient = std::function<void(const glm::vec3& direction)>;

    PathTween(Getter getter, Setter setter, std::vector<glm::vec3> waypoints, int resolution, float duration);

    // Turns along the path towards the point `fraction` of its length ahead.
    PathTween& SetLookAhead(float fraction, Orient orient);

    // Known once the tween has begun.
    float Length() const { return m_lengths.empty() ? 0.0f : m_lengths.back(); }
    const std::vector<glm::vec3>& Samples() const { return m_samples; }

  protected:
    void Begin() override;
    void Apply(float eased, float t) override;

  private:
    glm::vec3 PointAt(float distance) const;

    Getter m_getter;
    Setter m_setter;
    Orient m_orient;
    std::vector<glm::vec3> m_waypoints;
    std::vector<glm::vec3> m_samples;
    std::vector<float> m_lengths;  // path length up to each sample
    float m_lookAhead = 0.0f;
    int m_resolution;
};

PathTween& TweenPath(TweenRegistry& registry, PathTween::Getter getter, PathTween::Setter setter,
                     std::vector<glm::vec3> waypoints, float duration, int resolution = 10);

}  // namespace engine
