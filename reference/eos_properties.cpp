#include "reference/eos_properties.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace reference {

EosProperties PropertiesAt(double T, double rho)
{
    return PropertiesAt(TauFactors(kReducingTemperature / T), T, rho);
}

EosProperties PropertiesAt(const TauFactors& factors, double T, double rho)
{
    const double delta = rho / kCriticalMassDensity;
    const Residual r = ResidualAt(delta, factors);
    const Ideal i = IdealAt(factors.tau);
    const double RT = kSpecificGasConstant * T;

    EosProperties out;
    out.T = T;
    out.rho = rho;
    out.p = rho * RT * (1.0 + r.d);
    const double tau_alpha_tau = i.t + r.t;
    out.u = RT * tau_alpha_tau + kIirEnthalpyOffset;
    out.h = RT * (tau_alpha_tau + 1.0 + r.d) + kIirEnthalpyOffset;
    out.s
        = kSpecificGasConstant * (tau_alpha_tau - i.a - std::log(delta) - r.a) + kIirEntropyOffset;
    out.g = out.h - T * out.s;
    const double cv_r = -(i.tt + r.tt);
    out.cv = kSpecificGasConstant * cv_r;

    const double stiffness = 1.0 + 2.0 * r.d + r.dd; // (dp/drho)_T / RT
    const double thermal = 1.0 + r.d - r.dt;         // (dp/dT)_rho / (rho R)
    out.dp_drho = RT * stiffness;
    out.dp_dT = rho * kSpecificGasConstant * thermal;
    const double w2 = RT * (stiffness + thermal * thermal / cv_r);
    out.w = std::sqrt(std::max(w2, 0.0));
    out.compressible = stiffness > 0;
    if (out.compressible) {
        out.cp = kSpecificGasConstant * (cv_r + thermal * thermal / stiffness);
        out.drho_dp = 1.0 / out.dp_drho;
    } else {
        out.cp = std::numeric_limits<double>::infinity();
        out.drho_dp = std::numeric_limits<double>::infinity();
    }
    return out;
}

PressurePoint PressureAt(const TauFactors& factors, double T, double rho)
{
    const Residual r = ResidualDeltaAt(rho / kCriticalMassDensity, factors);
    const double RT = kSpecificGasConstant * T;
    return {rho * RT * (1.0 + r.d), RT * (1.0 + 2.0 * r.d + r.dd)};
}

double DensityPressureDerivative(const TauFactors& factors, double T, double rho)
{
    const double dp_drho = PressureAt(factors, T, rho).dp_drho;
    return dp_drho > 0 ? 1.0 / dp_drho : std::numeric_limits<double>::infinity();
}

} // namespace reference
