/*
 * Checks engine::Evaluate against independent formulas computed in double, one table row per
 * curve. The rows feed a value-parameterised suite: gtest hands a row to the test body, which
 * evaluates both sides at five values of t and lets them differ by at most 1e-5. The bounce rows
 * share one helper, and the back and elastic rows share the constants. A curve without a row goes
 * untested.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using engine::Ease;

// The textbook Penner curves, written out on their own in double precision.
constexpr double kPi = std::numbers::pi;
// Sets how far the back curves overshoot: with this value InBack dips to about -0.1 near x = 0.42.
constexpr double kC1 = 1.70158;
// Enlarged for InOutBack, whose halves are drawn at half height and would otherwise overshoot less
// than 10%.
constexpr double kC2 = kC1 * 1.525;
// One more than kC1, so that InBack ends on kC3 - kC1 = 1 at x = 1.
constexpr double kC3 = kC1 + 1.0;
// The elastic sine runs on 10x, so one period spans 3 / 10 = 0.3 of x.
constexpr double kC4 = 2.0 * kPi / 3.0;
constexpr double kC5 = 2.0 * kPi / 4.5;

double OutBounce(double x) {
    const double n = 7.5625, d = 2.75;
    if (x < 1.0 / d) return n * x * x;
    if (x < 2.0 / d) return n * (x - 1.5 / d) * (x - 1.5 / d) + 0.75;
    if (x < 2.5 / d) return n * (x - 2.25 / d) * (x - 2.25 / d) + 0.9375;
    return n * (x - 2.625 / d) * (x - 2.625 / d) + 0.984375;
}

struct EaseCase {
    Ease ease;
    const char* name;
    // A plain function pointer, so a row's lambda must not capture anything.
    double (*formula)(double);
};

const EaseCase kCases[] = {
    {Ease::Linear, "Linear", [](double x) { return x; }},
    {Ease::InSine, "InSine", [](double x) { return 1 - std::cos(x * kPi / 2); }},
    {Ease::OutSine, "OutSine", [](double x) { return std::sin(x * kPi / 2); }},
    {Ease::InOutSine, "InOutSine", [](double x) { return -(std::cos(kPi * x) - 1) / 2; }},
    {Ease::InQuad, "InQuad", [](double x) { return x * x; }},
    {Ease::OutQuad, "OutQuad", [](double x) { return 1 - (1 - x) * (1 - x); }},
    {Ease::InOutQuad, "InOutQuad",
     [](double x) { return x < 0.5 ? 2 * x * x : 1 - std::pow(-2 * x + 2, 2) / 2; }},
    {Ease::InCubic, "InCubic", [](double x) { return x * x * x; }},
    {Ease::OutCubic, "OutCubic", [](double x) { return 1 - std::pow(1 - x, 3); }},
    {Ease::InOutCubic, "InOutCubic",
     [](double x) { return x < 0.5 ? 4 * x * x * x : 1 - std::pow(-2 * x + 2, 3) / 2; }},
    {Ease::InQuart, "InQuart", [](double x) { return std::pow(x, 4); }},
    {Ease::OutQuart, "OutQuart", [](double x) { return 1 - std::pow(1 - x, 4); }},
    {Ease::InOutQuart, "InOutQuart",
     [](double x) { return x < 0.5 ? 8 * std::pow(x, 4) : 1 - std::pow(-2 * x + 2, 4) / 2; }},
    {Ease::InQuint, "InQuint", [](double x) { return std::pow(x, 5); }},
    {Ease::OutQuint, "OutQuint", [](double x) { return 1 - std::pow(1 - x, 5); }},
    {Ease::InOutQuint, "InOutQuint",
     [](double x) { return x < 0.5 ? 16 * std::pow(x, 5) : 1 - std::pow(-2 * x + 2, 5) / 2; }},
    {Ease::InExpo, "InExpo", [](double x) { return x == 0 ? 0 : std::pow(2, 10 * x - 10); }},
    {Ease::OutExpo, "OutExpo", [](double x) { return x == 1 ? 1 : 1 - std::pow(2, -10 * x); }},
    {Ease::InOutExpo, "InOutExpo",
     [](double x) {
         // The exponentials never reach the ends by themselves: at x = 0 the formula gives 2^-10 /
         // 2, about 0.0005, well outside the test's tolerance.
         if (x == 0 || x == 1) return x;
         return x < 0.5 ? std::pow(2, 20 * x - 10) / 2 : (2 - std::pow(2, -20 * x + 10)) / 2;
     }},
    {Ease::InCirc, "InCirc", [](double x) { return 1 - std::sqrt(1 - x * x); }},
    {Ease::OutCirc, "OutCirc", [](double x) { return std::sqrt(1 - (x - 1) * (x - 1)); }},
    {Ease::InOutCirc, "InOutCirc",
     [](double x) {
         return x < 0.5 ? (1 - std::sqrt(1 - 4 * x * x)) / 2
                        : (std::sqrt(1 - std::pow(-2 * x + 2, 2)) + 1) / 2;
     }},
    {Ease::InBack, "InBack", [](double x) { return kC3 * x * x * x - kC1 * x * x; }},
    {Ease::OutBack, "OutBack",
     [](double x) { return 1 + kC3 * std::pow(x - 1, 3) + kC1 * std::pow(x - 1, 2); }},
    {Ease::InOutBack, "InOutBack",
     [](double x) {
         return x < 0.5 ? (std::pow(2 * x, 2) * ((kC2 + 1) * 2 * x - kC2)) / 2
                        : (std::pow(2 * x - 2, 2) * ((kC2 + 1) * (x * 2 - 2) + kC2) + 2) / 2;
     }},
    {Ease::InElastic, "InElastic",
     [](double x) {
         if (x == 0 || x == 1) return x;
         return -std::pow(2, 10 * x - 10) * std::sin((x * 10 - 10.75) * kC4);
     }},
    {Ease::OutElastic, "OutElastic",
     [](double x) {
         // Without this the wave would still be about 0.0005 above 1 at x = 1.
         if (x == 0 || x == 1) return x;
         return std::pow(2, -10 * x) * std::sin((x * 10 - 0.75) * kC4) + 1;
     }},
    {Ease::InOutElastic, "InOutElastic",
     [](double x) {
         if (x == 0 || x == 1) return x;
         return x < 0.5 ? -(std::pow(2, 20 * x - 10) * std::sin((20 * x - 11.125) * kC5)) / 2
                        : (std::pow(2, -20 * x + 10) * std::sin((20 * x - 11.125) * kC5)) / 2 + 1;
     }},
    {Ease::InBounce, "InBounce", [](double x) { return 1 - OutBounce(1 - x); }},
    {Ease::OutBounce, "OutBounce", OutBounce},
    {Ease::InOutBounce, "InOutBounce",
     [](double x) { return x < 0.5 ? (1 - OutBounce(1 - 2 * x)) / 2 : (1 + OutBounce(2 * x - 1)) / 2; }},
};

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

// The ends, the middle, and a point inside each half (where in-out mirroring goes wrong).
TEST_P(EaseTest, MatchesItsFormula) {
    const EaseCase& c = GetParam();
    for (double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        // These values of t are exact in binary, so the cast to float adds no error of its own.
        EXPECT_NEAR(engine::Evaluate(c.ease, static_cast<float>(t)), c.formula(t), 1e-5) << "t = " << t;
    }
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Ease, EaseTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
