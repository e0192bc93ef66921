#include "reference/ancillary.h"

#include <algorithm>
#include <cmath>

#include "reference/helmholtz.h"

namespace reference {
namespace {

// Gao et al. (2023), Eqs. (6)-(8), theta = 1 - T / Tc, as transcribed in
// Clapeyron.jl (src/models/EmpiricHelmholtz/SingleFluid/variants/Ammonia2023.jl):
//   ln(p / pc)       = (Tc / T) sum n_i theta^t_i
//   rho' / rhoc      = 1 + sum n_i theta^t_i
//   ln(rho'' / rhoc) = sum n_i theta^t_i
constexpr double kAncillaryPressure = 11.3634e6;
constexpr double kPn[4] = {-7.3128, 3.8888, -2.9908, -2.8636};
constexpr double kPt[4] = {1.0, 1.5, 1.6, 3.7};
constexpr double kLn[6] = {0.051236, 3.7925, -3.5929, 4.6409, -1.9893, 1.5978};
constexpr double kLt[6] = {0.07, 0.46, 0.77, 1.05, 1.25, 8.0};
constexpr double kVn[6] = {-0.089966, -3.8722, -8.1183, -25.293, -54.279, -400.83};
constexpr double kVt[6] = {0.112, 0.473, 1.5, 3.875, 8.0, 20.0};

double Theta(double T)
{
    return std::max(0.0, 1.0 - T / kReducingTemperature);
}

template <int N> double PowerSum(const double (&n)[N], const double (&t)[N], double theta)
{
    if (theta <= 0)
        return 0;
    const double ln_theta = std::log(theta);
    double sum = 0;
    for (int i = 0; i < N; ++i)
        sum += n[i] * std::exp(t[i] * ln_theta);
    return sum;
}

// The pressure sum and its derivative with respect to theta.
void PressureSum(double theta, double& sum, double& derivative)
{
    sum = 0;
    derivative = 0;
    if (theta <= 0)
        return;
    const double ln_theta = std::log(theta);
    for (int i = 0; i < 4; ++i) {
        const double term = kPn[i] * std::exp(kPt[i] * ln_theta);
        sum += term;
        derivative += kPt[i] * term / theta;
    }
}

} // namespace

double AncillarySaturationPressure(double T)
{
    return kAncillaryPressure * std::exp(kReducingTemperature / T * PowerSum(kPn, kPt, Theta(T)));
}

double AncillaryLiquidDensity(double T)
{
    return kReducingMolarDensity * (1.0 + PowerSum(kLn, kLt, Theta(T)));
}

double AncillaryVapourDensity(double T)
{
    return kReducingMolarDensity * std::exp(PowerSum(kVn, kVt, Theta(T)));
}

double AncillarySaturationTemperature(double p)
{
    const double target = std::log(p / kAncillaryPressure);
    if (target >= 0)
        return kReducingTemperature;
    // Newton in theta on (1 - theta) ln(p / pc) = sum; the start is the
    // Clausius-Clapeyron line of the first coefficient.
    double theta = -target / (kPn[0] * -1.0 - target);
    for (int i = 0; i < 20; ++i) {
        double sum, derivative;
        PressureSum(theta, sum, derivative);
        const double f = sum - (1.0 - theta) * target;
        const double step = f / (derivative + target);
        theta = std::clamp(theta - step, 1e-12, 0.6);
        if (std::abs(step) < 1e-14)
            break;
    }
    return kReducingTemperature * (1.0 - theta);
}

} // namespace reference
