// The closed-form derivatives of the Helmholtz energy against central
// differences of the function one order below, over a grid of reduced
// density and temperature that spans the equation's range (delta from dilute
// gas to compressed liquid, T from the triple point to 725 K).
#include "reference/helmholtz.h"

#include <gtest/gtest.h>

#include <cmath>

namespace reference {
namespace {

struct GridPoint {
    double delta;
    double tau;
};

class HelmholtzDerivatives : public ::testing::TestWithParam<GridPoint> { };

Residual At(double delta, double tau)
{
    return ResidualAt(delta, TauFactors(tau));
}

// Five-point central difference of f at x (truncation error of order h^4,
// needed for the narrow Gaussian terms near the critical temperature).
template <typename F> double Difference(F f, double x)
{
    const double h = 1e-4 * x;
    return (8 * (f(x + h) - f(x - h)) - (f(x + 2 * h) - f(x - 2 * h))) / (12 * h);
}

void ExpectClose(double closed, double numeric, double scale)
{
    EXPECT_NEAR(closed, numeric, 1e-9 * scale);
}

TEST_P(HelmholtzDerivatives, ResidualDeltaDerivativesMatchDifferences)
{
    const auto [delta, tau] = GetParam();
    const Residual r = At(delta, tau);
    const double scale = 1.0 + std::abs(r.a) + std::abs(r.d) + std::abs(r.dd);
    const double ar_delta = Difference([&](double d) { return At(d, tau).a; }, delta);
    ExpectClose(r.d, delta * ar_delta, scale);
    const double ar_delta_delta = Difference([&](double d) { return At(d, tau).d / d; }, delta);
    ExpectClose(r.dd, delta * delta * ar_delta_delta, scale);
}

TEST_P(HelmholtzDerivatives, ResidualTauDerivativesMatchDifferences)
{
    const auto [delta, tau] = GetParam();
    const Residual r = At(delta, tau);
    const double scale = 1.0 + std::abs(r.a) + std::abs(r.t) + std::abs(r.tt) + std::abs(r.dt);
    const double ar_tau = Difference([&](double t) { return At(delta, t).a; }, tau);
    ExpectClose(r.t, tau * ar_tau, scale);
    const double ar_tau_tau = Difference([&](double t) { return At(delta, t).t / t; }, tau);
    ExpectClose(r.tt, tau * tau * ar_tau_tau, scale);
    const double ar_delta_tau = Difference([&](double t) { return At(delta, t).d / delta; }, tau);
    ExpectClose(r.dt, delta * tau * ar_delta_tau, scale);
}

TEST_P(HelmholtzDerivatives, DeltaOnlyEvaluationAgreesWithTheFullOne)
{
    const auto [delta, tau] = GetParam();
    const TauFactors factors(tau);
    const Residual full = ResidualAt(delta, factors);
    const Residual part = ResidualDeltaAt(delta, factors);
    EXPECT_DOUBLE_EQ(part.d, full.d);
    EXPECT_DOUBLE_EQ(part.dd, full.dd);
}

TEST_P(HelmholtzDerivatives, IdealTauDerivativesMatchDifferences)
{
    const double tau = GetParam().tau;
    const Ideal i = IdealAt(tau);
    const double scale = 1.0 + std::abs(i.a) + std::abs(i.t) + std::abs(i.tt);
    ExpectClose(i.t, tau * Difference([](double t) { return IdealAt(t).a; }, tau), scale);
    ExpectClose(
        i.tt, tau * tau * Difference([](double t) { return IdealAt(t).t / t; }, tau), scale);
}

std::vector<GridPoint> Grid()
{
    std::vector<GridPoint> grid;
    for (double delta : {1e-4, 0.01, 0.2, 0.7, 1.0, 1.3, 2.0, 2.8, 3.4, 3.9}) {
        for (double T : {195.5, 240.0, 300.0, 380.0, 405.0, 405.56, 406.0, 450.0, 560.0, 725.0}) {
            grid.push_back({delta, kReducingTemperature / T});
        }
    }
    return grid;
}

INSTANTIATE_TEST_SUITE_P(DensityTemperatureGrid, HelmholtzDerivatives, ::testing::ValuesIn(Grid()));

} // namespace
} // namespace reference
