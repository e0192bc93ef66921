// Brent's bracketed search on functions with known roots: smooth, flat, a
// multiple root, a step (no interpolation helps) and a bracket without a
// sign change.
#include "cycle/root_finder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

struct RootCase {
    std::string name;
    std::function<double(double)> f;
    double a, b;
    double root;
    double tolerance;
};

void PrintTo(const RootCase& c, std::ostream* out)
{
    *out << c.name;
}

class FindRoot : public testing::TestWithParam<RootCase> { };

TEST_P(FindRoot, LandsOnTheRootWithinTheTolerance)
{
    const RootCase& c = GetParam();
    int calls = 0;
    const auto counted = [&](double x) {
        ++calls;
        return c.f(x);
    };
    const std::optional<double> root = cycle::FindRoot(counted, c.a, c.b, c.tolerance);
    ASSERT_TRUE(root.has_value());
    EXPECT_NEAR(*root, c.root, 2 * c.tolerance + 1e-15 * std::abs(c.root));
    EXPECT_LE(calls, cycle::kMaxRootSteps + 2);
}

// Roots: x = cos x at 0.7390851332151607 (the Dottie number); 2^(1/3); the
// triple root of (x - 1)^3; the temperature of an ideal-gas isobar where
// cp ln(T/T0) reaches a given entropy rise.
INSTANTIATE_TEST_SUITE_P(Table, FindRoot,
    testing::Values(RootCase {"CosineFixedPoint", [](double x) { return std::cos(x) - x; }, 0, 1,
                        0.7390851332151607, 1e-14},
        RootCase {"CubeRoot", [](double x) { return x * x * x - 2; }, 0, 5, std::cbrt(2.0), 1e-13},
        RootCase {"TripleRoot", [](double x) { return std::pow(x - 1, 3); }, -3, 2, 1, 1e-9},
        RootCase {"Step", [](double x) { return x < 0.3 ? -1.0 : 1.0; }, 0, 1, 0.3, 1e-12},
        RootCase {"IdealGasIsentrope", [](double T) { return 2200 * std::log(T / 250) - 600; }, 250,
            500, 250 * std::exp(600.0 / 2200), 1e-10},
        RootCase {"RootAtEnd", [](double x) { return x - 4; }, 1, 4, 4, 1e-12}),
    [](const auto& info) { return info.param.name; });

TEST(FindRootBracket, WithoutSignChangeOrFiniteEndsGivesNothing)
{
    EXPECT_FALSE(cycle::FindRoot([](double x) { return x * x + 1; }, -1, 1, 1e-12));
    EXPECT_FALSE(cycle::FindRoot([](double x) { return std::log(x); }, 0, 2, 1e-12));
    EXPECT_FALSE(cycle::FindRoot([](double) { return std::nan(""); }, 0, 2, 1e-12));
}

} // namespace
