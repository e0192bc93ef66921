#include "reference/saturation_solver.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "reference/ancillary.h"
#include "reference/eos_properties.h"
#include "reference/helmholtz.h"
#include "reference/input_checks.h"
#include "reference/reference_state.h"

namespace reference {
namespace {

constexpr int kMaxIterations = 60;

// The equilibrium conditions in Akasaka's form (J. Therm. Sci. Technol. 3,
// 2008): J = delta (1 + delta alphar_delta) is p / (rhoc R T), and
// K = delta alphar_delta + alphar + ln(delta) is the part of g / (R T) that
// differs between the phases at one temperature.
struct PhaseTerms {
    double J, K;
    double J_delta; // dJ / d delta; dK / d delta = J_delta / delta
    double J_tau;   // tau dJ / d tau
    double K_tau;   // tau dK / d tau
};

PhaseTerms TermsAt(double delta, const TauFactors& factors)
{
    const Residual r = ResidualAt(delta, factors);
    PhaseTerms out;
    out.J = delta * (1.0 + r.d);
    out.K = r.d + r.a + std::log(delta);
    out.J_delta = 1.0 + 2.0 * r.d + r.dd;
    out.J_tau = delta * r.dt;
    out.K_tau = r.dt + r.t;
    return out;
}

[[noreturn]] void Fail(const std::string& what)
{
    throw StateError("saturation " + what + ": the equilibrium iteration did not converge");
}

// Newton's steps shrink quadratically down to the rounding noise of the
// equations, which grows towards the critical point as (dp/drho)_T vanishes.
// The iteration stops
//   - at a step of 1e-13 relative;
//   - at a step below 1e-8 that is within ten times the square of the one
//     before: convergence is quadratic there, and what remains after it is
//     of order 1e-15;
//   - after the first three steps, where a step below 1e-4 no longer halves
//     the one before: the noise floor, which reaches 1e-5 within 10
//     microkelvin of Tc.
class StepMonitor {
public:
    bool Done(double relative_step)
    {
        const bool quadratic = relative_step < 1e-8 && relative_step <= 10 * previous_ * previous_;
        const bool noise = ++count_ > 3 && relative_step < 1e-4 && relative_step > 0.5 * previous_;
        previous_ = relative_step;
        return relative_step <= 1e-13 || quadratic || noise;
    }

private:
    double previous_ = 1.0;
    int count_ = 0;
};

double Relative(double step, double value)
{
    return std::abs(step) / std::abs(value);
}

SaturationPoint Point(double T, const TauFactors& factors, double delta_l, double delta_v)
{
    const double rho_l = delta_l * kCriticalMassDensity;
    const double rho_v = delta_v * kCriticalMassDensity;
    return {T, PressureAt(factors, T, rho_v).p, rho_l, rho_v};
}

} // namespace

SaturationPoint CriticalPoint()
{
    const TauFactors factors(1.0);
    const double p = PressureAt(factors, kReducingTemperature, kCriticalMassDensity).p;
    return {kReducingTemperature, p, kCriticalMassDensity, kCriticalMassDensity};
}

double TriplePointPressure()
{
    static const double pressure = SaturationAtT(kTripleTemperature).p;
    return pressure;
}

SaturationPoint SaturationAtT(double T)
{
    if (T > kCriticalBandStart) {
        SaturationPoint c = CriticalPoint();
        c.T = T;
        return c;
    }
    const TauFactors factors(kReducingTemperature / T);
    double dl = AncillaryLiquidDensity(T) / kReducingMolarDensity;
    double dv = AncillaryVapourDensity(T) / kReducingMolarDensity;
    StepMonitor monitor;
    for (int i = 0; i < kMaxIterations; ++i) {
        const PhaseTerms l = TermsAt(dl, factors);
        const PhaseTerms v = TermsAt(dv, factors);
        const double dJ = v.J - l.J;
        const double dK = v.K - l.K;
        const double Kl = l.J_delta / dl, Kv = v.J_delta / dv;
        const double det = v.J_delta * Kl - l.J_delta * Kv;
        const double step_l = (dK * v.J_delta - dJ * Kv) / det;
        const double step_v = (dK * l.J_delta - dJ * Kl) / det;
        if (!std::isfinite(step_l) || !std::isfinite(step_v))
            break;
        // Keep both densities positive and on their own side of the critical
        // density; a full step that would cross is halved.
        double scale = 1.0;
        while (scale > 1e-3
            && (dl + scale * step_l <= 1.0 || dv + scale * step_v <= 0.0
                || dv + scale * step_v >= 1.0)) {
            scale *= 0.5;
        }
        dl += scale * step_l;
        dv += scale * step_v;
        if (monitor.Done(std::max(Relative(step_l, dl), Relative(step_v, dv))) && scale == 1.0) {
            return Point(T, factors, dl, dv);
        }
    }
    Fail("at T = " + FormatValue(T) + " K");
}

SaturationPoint SaturationAtP(double p)
{
    // Above the pressure at the edge of the critical band the phases are not
    // told apart (SaturationAtT); computed once, read-only afterwards.
    static const double band_pressure = SaturationAtT(kCriticalBandStart).p;
    if (p >= band_pressure)
        return CriticalPoint();
    const double pi = p / (kReducingMolarDensity * kGasConstant * kReducingTemperature);
    const double T0 = AncillarySaturationTemperature(p);
    double tau = kReducingTemperature / T0;
    double dl = AncillaryLiquidDensity(T0) / kReducingMolarDensity;
    double dv = AncillaryVapourDensity(T0) / kReducingMolarDensity;
    // Newton in (tau, delta', delta'') on J'/tau = pi, J''/tau = pi, K' = K''.
    StepMonitor monitor;
    for (int i = 0; i < kMaxIterations; ++i) {
        const TauFactors factors(tau);
        const PhaseTerms l = TermsAt(dl, factors);
        const PhaseTerms v = TermsAt(dv, factors);
        const double F1 = l.J / tau - pi, F2 = v.J / tau - pi, F3 = l.K - v.K;
        const double a1 = (l.J_tau - l.J) / (tau * tau), a2 = (v.J_tau - v.J) / (tau * tau);
        const double b1 = l.J_delta / tau, b2 = v.J_delta / tau;
        const double c_tau = (l.K_tau - v.K_tau) / tau;
        // Eliminating the density steps: dK/d delta divided by dJ/d delta is
        // tau / delta, which stays finite where J_delta vanishes.
        const double den = c_tau - tau * a1 / dl + tau * a2 / dv;
        const double step_tau = (-F3 + tau * F1 / dl - tau * F2 / dv) / den;
        const double step_l = -(F1 + a1 * step_tau) / b1;
        const double step_v = -(F2 + a2 * step_tau) / b2;
        if (!std::isfinite(step_tau) || !std::isfinite(step_l) || !std::isfinite(step_v))
            break;
        double scale = 1.0;
        while (scale > 1e-3
            && (dl + scale * step_l <= 1.0 || dv + scale * step_v <= 0.0
                || dv + scale * step_v >= 1.0 || tau + scale * step_tau < 1.0)) {
            scale *= 0.5;
        }
        tau += scale * step_tau;
        dl += scale * step_l;
        dv += scale * step_v;
        const double relative
            = std::max({Relative(step_tau, tau), Relative(step_l, dl), Relative(step_v, dv)});
        if (monitor.Done(relative) && scale == 1.0) {
            return {kReducingTemperature / tau, p, dl * kCriticalMassDensity,
                dv * kCriticalMassDensity};
        }
    }
    Fail("at p = " + FormatValue(p) + " Pa");
}

} // namespace reference
