// Real roots of low-degree polynomials in an open interval.
#include "model/polynomial_roots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

struct RootCase {
    const char* name;
    std::vector<long double> coefficients; // c0, c1, ...
    long double lo;
    long double hi;
    std::vector<double> roots;
};

class PolynomialRoots : public testing::TestWithParam<RootCase> { };

TEST_P(PolynomialRoots, AreFoundInAscendingOrder)
{
    const RootCase& c = GetParam();
    long double found[kMaxRootDegree];
    const int count = RealRootsBetween(
        c.coefficients.data(), static_cast<int>(c.coefficients.size()) - 1, c.lo, c.hi, found);
    ASSERT_EQ(count, static_cast<int>(c.roots.size()));
    for (int i = 0; i < count; ++i)
        EXPECT_NEAR(static_cast<double>(found[i]), c.roots[i], 1e-12 * (1 + std::fabs(c.roots[i])));
}

INSTANTIATE_TEST_SUITE_P(Table, PolynomialRoots,
    testing::Values(
        // (x-1)(x-2)(x-3)(x-4) = x^4 - 10x^3 + 35x^2 - 50x + 24
        RootCase {"four_simple_roots", {24, -50, 35, -10, 1}, 0, 10, {1, 2, 3, 4}},
        RootCase {"interval_keeps_the_inner_two", {24, -50, 35, -10, 1}, 1.5L, 3.5L, {2, 3}},
        RootCase {"ends_are_excluded", {24, -50, 35, -10, 1}, 1, 4, {2, 3}},
        // (x-1)^2 touches 0 where its derivative has its root.
        RootCase {"double_root_at_a_turn", {1, -2, 1}, 0, 10, {1}},
        RootCase {"no_real_root", {1, 0, 1}, -100, 100, {}},
        // A quartic whose leading coefficient vanishes is a cubic: (x-0.5)(x-7)(x+3).
        RootCase {"degree_drops", {10.5, -19, -4.5, 1, 0}, -10, 10, {-3, 0.5, 7}},
        RootCase {"constant", {3}, -1, 1, {}}),
    [](const testing::TestParamInfo<RootCase>& info) { return std::string(info.param.name); });

} // namespace
