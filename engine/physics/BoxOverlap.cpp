#include "engine/physics/BoxOverlap.h"

#include <cmath>

namespace engine {

namespace {

// A separation or a witness counts only beyond this much: rounding leaves it unsure.
constexpr float kSlack = 1e-4f;
// Edges this close to parallel (the sine between them) offer no axis to part on: their axis is
// too short to measure. Leaving an axis out only ever makes "apart" rarer.
constexpr float kParallel = 1e-2f;
// Steps of closing in on a pair of near points, one on each core.
constexpr int kWitnessSteps = 4;

// Whether one of the separating axes of two boxes with half extents ea and eb parts them by more
// than `slack`. `r[i][j]` is the cosine between a's axis i and b's axis j, `t` b's centre in a's
// frame.
bool Separated(const glm::vec3& ea, const glm::vec3& eb, const float (&r)[3][3], const glm::vec3& t,
               float slack) {
    float absR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) absR[i][j] = std::abs(r[i][j]);
    }
    for (int i = 0; i < 3; ++i) {
        const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::abs(t[i]) > ea[i] + rb + slack) return true;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        const float d = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::abs(d) > ra + eb[j] + slack) return true;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            // The axis a_i × b_j, as long as the sine between them.
            const float length = std::sqrt(std::max(0.0f, 1.0f - r[i][j] * r[i][j]));
            if (length < kParallel) continue;
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            const float d = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::abs(d) > ra + rb + slack * length) return true;
        }
    }
    return false;
}

// The point of the box's core nearest to `point`.
glm::vec3 NearestOnCore(const RoundedBox& box, const glm::vec3& point) {
    const glm::vec3 local = glm::transpose(box.axes) * (point - box.center);
    return box.center + box.axes * glm::clamp(local, -box.core, box.core);
}

}  // namespace

BoxOverlap RoundedBoxesOverlap(const RoundedBox& a, const RoundedBox& b) {
    // A margin wider than the box leaves no core to speak of.
    if (glm::any(glm::lessThan(a.core, glm::vec3(0.0f))) || glm::any(glm::lessThan(b.core, glm::vec3(0.0f))))
        return BoxOverlap::unsure;
    float r[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) r[i][j] = glm::dot(a.axes[i], b.axes[j]);
    }
    const glm::vec3 offset = b.center - a.center;
    const glm::vec3 t{glm::dot(a.axes[0], offset), glm::dot(a.axes[1], offset), glm::dot(a.axes[2], offset)};
    // The square-edged boxes hold the rounded ones: when they are apart, so are these.
    if (Separated(a.core + a.margin, b.core + b.margin, r, t, kSlack)) return BoxOverlap::apart;
    // Two points, one on each core, nearer than both margins together prove a touch. Projecting
    // from one core onto the other and back closes in on such a pair wherever there is one.
    glm::vec3 onA = a.center;
    glm::vec3 onB = b.center;
    for (int step = 0; step < kWitnessSteps; ++step) {
        onB = NearestOnCore(b, onA);
        onA = NearestOnCore(a, onB);
    }
    if (glm::distance(onA, onB) < a.margin + b.margin - kSlack) return BoxOverlap::touching;
    return BoxOverlap::unsure;
}

}  // namespace engine
