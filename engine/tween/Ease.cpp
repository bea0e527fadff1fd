/*
 * Maps linear progress to eased progress. Each family is written once as an in-curve, and Out and
 * InOut derive the other two forms by mirroring it; bounce goes the other way, with its out-curve
 * as the base. Back and elastic use separate constants for the in-out form, because InOut halves
 * both the time and the height of the curve it is given.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
// InOut halves the dip, so a larger constant makes up for it: back dips to about -0.1, and
// InOutBack still does so after halving.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas that meet at height 1. As n equals d squared, the first reaches 1 at t = 1/d; the
// second is lowest at 1.5/d with 0.75 and is back at 0.25 + 0.75 = 1 when t = 2/d.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// An in-ease mirrored into its out and in-out forms.
template <typename In>
float Out(In in, float t) {
    // With quad, t = 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    return 1.0f - in(1.0f - t);
}
template <typename In>
float InOut(In in, float t) {
    // The halves meet at 0.5 as long as in(1) is 1. With quad, t = 0.25 gives 0.125 and t = 0.75
    // gives 0.875.
    return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
}

float Power(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    const auto sine = [](float x) { return 1.0f - std::cos(x * kPi / 2.0f); };
    const auto quad = [](float x) { return Power(x, 2); };
    const auto cubic = [](float x) { return Power(x, 3); };
    const auto quart = [](float x) { return Power(x, 4); };
    const auto quint = [](float x) { return Power(x, 5); };
    // The power alone would give 2^-10 at 0, about 0.001, so the start is pinned to 0.
    const auto expo = [](float x) { return x <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * x - 10.0f); };
    // The max keeps the root real if x lies slightly outside [0, 1].
    const auto circ = [](float x) { return 1.0f - std::sqrt(std::max(0.0f, 1.0f - x * x)); };
    const auto back = [](float x) { return (kBack + 1.0f) * x * x * x - kBack * x * x; };
    const auto backInOut = [](float x) { return (kBackInOut + 1.0f) * x * x * x - kBackInOut * x * x; };
    const auto elastic = [](float x) {
        if (x <= 0.0f) return 0.0f;
        if (x >= 1.0f) return 1.0f;
        // At x = 1 the sine's argument is -pi/2, so the formula itself arrives at 1 and the guard
        // above causes no jump.
        return -std::pow(2.0f, 10.0f * x - 10.0f) * std::sin((x * 10.0f - 10.75f) * (2.0f * kPi / 3.0f));
    };
    // One swing takes 0.45 of x instead of 0.3, since InOut plays the curve in half the time.
    const auto elasticInOut = [](float x) {
        if (x <= 0.0f) return 0.0f;
        if (x >= 1.0f) return 1.0f;
        return -std::pow(2.0f, 10.0f * x - 10.0f) * std::sin((x * 10.0f - 11.125f) * (2.0f * kPi / 4.5f));
    };
    const auto bounce = [](float x) { return 1.0f - OutBounce(1.0f - x); };

    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return sine(t);
        case Ease::OutSine:
            return Out(sine, t);
        case Ease::InOutSine:
            return InOut(sine, t);
        case Ease::InQuad:
            return quad(t);
        case Ease::OutQuad:
            return Out(quad, t);
        case Ease::InOutQuad:
            return InOut(quad, t);
        case Ease::InCubic:
            return cubic(t);
        case Ease::OutCubic:
            return Out(cubic, t);
        case Ease::InOutCubic:
            return InOut(cubic, t);
        case Ease::InQuart:
            return quart(t);
        case Ease::OutQuart:
            return Out(quart, t);
        case Ease::InOutQuart:
            return InOut(quart, t);
        case Ease::InQuint:
            return quint(t);
        case Ease::OutQuint:
            return Out(quint, t);
        case Ease::InOutQuint:
            return InOut(quint, t);
        case Ease::InExpo:
            return expo(t);
        case Ease::OutExpo:
            return t >= 1.0f ? 1.0f : Out(expo, t);
        case Ease::InOutExpo:
            return t >= 1.0f ? 1.0f : InOut(expo, t);
        case Ease::InCirc:
            return circ(t);
        case Ease::OutCirc:
            return Out(circ, t);
        case Ease::InOutCirc:
            return InOut(circ, t);
        case Ease::InBack:
            return back(t);
        case Ease::OutBack:
            return Out(back, t);
        case Ease::InOutBack:
            return InOut(backInOut, t);
        case Ease::InElastic:
            return elastic(t);
        case Ease::OutElastic:
            return Out(elastic, t);
        case Ease::InOutElastic:
            return InOut(elasticInOut, t);
        case Ease::InBounce:
            return bounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(bounce, t);
    }
    // Reached only by a value outside the enumerators, which is treated as linear.
    return t;
}

}  // namespace engine
