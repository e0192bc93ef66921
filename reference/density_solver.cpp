#include "reference/density_solver.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "reference/eos_properties.h"
#include "reference/input_checks.h"
#include "reference/reference_state.h"

namespace reference {
namespace {

constexpr int kMaxIterations = 100;

[[noreturn]] void NoDensity(double T, double p)
{
    throw StateError("no density found at T = " + FormatValue(T) + " K, p = " + FormatValue(p)
        + " Pa within the reference model's range");
}

} // namespace

double DensityInBracket(
    const TauFactors& factors, double T, double p, double lo, double hi, double guess)
{
    double rho = std::clamp(guess, lo, hi);
    if (!(rho > lo && rho < hi))
        rho = 0.5 * (lo + hi);
    for (int i = 0; i < kMaxIterations; ++i) {
        const PressurePoint point = PressureAt(factors, T, rho);
        const double f = point.p - p;
        if (f == 0)
            return rho;
        (f < 0 ? lo : hi) = rho;
        const double step = f / point.dp_drho;
        // Converged once the step is this small: the next one would be of its
        // square, far below the spacing of doubles at rho.
        if (point.dp_drho > 0 && std::abs(step) <= 1e-11 * rho)
            return rho - step;
        double next = rho - step;
        if (!(point.dp_drho > 0) || !(next > lo && next < hi))
            next = 0.5 * (lo + hi);
        rho = next;
        if (hi - lo <= 1e-15 * hi)
            return rho;
    }
    NoDensity(T, p);
}

double VapourDensity(const TauFactors& factors, double T, double p, double rho_limit, double guess)
{
    if (PressureAt(factors, T, rho_limit).p <= p)
        return rho_limit;
    // The ideal-gas density lies below the root wherever the compressibility
    // factor is below one, and the vapour isotherm is concave there, so that
    // Newton's steps from it stay below the root.
    const double ideal = p / (kSpecificGasConstant * T);
    if (!(guess > 0))
        guess = std::min(ideal, rho_limit);
    return DensityInBracket(factors, T, p, 0.0, rho_limit, guess);
}

double LiquidDensity(const TauFactors& factors, double T, double p, double rho_limit, double guess)
{
    const PressurePoint at_limit = PressureAt(factors, T, rho_limit);
    if (at_limit.p >= p)
        return rho_limit;
    // First step from the linearised isotherm at the limit; the liquid isotherm
    // is convex, so it lands above the root and the iteration comes down. The
    // upper end needs no test: p(kMaximumDensity) exceeds every admitted p.
    if (!(guess > 0)) {
        guess = at_limit.dp_drho > 0 ? rho_limit + (p - at_limit.p) / at_limit.dp_drho
                                     : 0.5 * (rho_limit + kMaximumDensity);
    }
    return DensityInBracket(factors, T, p, rho_limit, kMaximumDensity, guess);
}

} // namespace reference
