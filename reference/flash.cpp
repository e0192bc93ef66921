#include "reference/flash.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "reference/density_solver.h"
#include "reference/eos_properties.h"
#include "reference/input_checks.h"
#include "reference/saturation_solver.h"
#include "reference/single_phase.h"
#include "reference/state_builder.h"

namespace reference {
namespace {

constexpr int kMaxIterations = 100;

const char* Name(IsobarProperty property)
{
    return property == IsobarProperty::Enthalpy ? "h" : "s";
}

const char* Unit(IsobarProperty property)
{
    return property == IsobarProperty::Enthalpy ? " J/kg" : " J/(kg K)";
}

double ValueOf(const EosProperties& e, IsobarProperty property)
{
    return property == IsobarProperty::Enthalpy ? e.h : e.s;
}

// d(value)/dT along the isobar: cp for h, cp / T for s.
double SlopeOf(const EosProperties& e, IsobarProperty property)
{
    if (!e.compressible)
        return 0;
    return property == IsobarProperty::Enthalpy ? e.cp : e.cp / e.T;
}

// One end of the temperature interval; `known` once the value there is on
// the right side of the target (evaluated, or the saturation temperature).
struct End {
    double T;
    bool known;
};

struct IsobarProblem {
    double p;
    double target;
    IsobarProperty property;
    Branch branch;
};

[[noreturn]] void OutOfRange(const IsobarProblem& problem)
{
    throw StateError(std::string(Name(problem.property)) + " = " + FormatValue(problem.target)
        + Unit(problem.property) + " at p = " + FormatValue(problem.p)
        + " Pa lies outside the reference model's range of " + FormatValue(kTripleTemperature)
        + " K to " + FormatValue(kMaximumTemperature) + " K");
}

// Largest mismatch of the value accepted: 1e-9 relative, with a floor for
// values near zero (h of the cold liquid, s near the reference point).
double Tolerance(const IsobarProblem& problem)
{
    const double floor = problem.property == IsobarProperty::Enthalpy ? 1e6 : 1e3;
    return 1e-9 * (std::abs(problem.target) + floor);
}

EosProperties Evaluate(const IsobarProblem& problem, double T, double rho_guess, bool& liquid)
{
    const TauFactors factors(kReducingTemperature / T);
    const PhaseDensity density = DensityAtTP(factors, T, problem.p, problem.branch, rho_guess);
    liquid = density.liquid;
    return PropertiesAt(factors, T, density.rho);
}

// The value rises with T along the isobar. `lo` and `hi` bound T; an end
// marked known is already on the right side of the target, an unknown one is
// evaluated once if the iteration heads there, and the target is out of range
// if it lies beyond.
State SolveTemperature(const IsobarProblem& problem, End lo, End hi, double guess)
{
    double T = std::clamp(guess, lo.T, hi.T);
    if (!(T > lo.T && T < hi.T))
        T = 0.5 * (lo.T + hi.T);
    double rho = 0;
    for (int i = 0; i < kMaxIterations; ++i) {
        bool liquid = false;
        const EosProperties e = Evaluate(problem, T, rho, liquid);
        rho = e.rho;
        const double f = ValueOf(e, problem.property) - problem.target;
        const double slope = SlopeOf(e, problem.property);
        const double step = slope > 0 ? f / slope : 0.0;
        // Converged when the Newton step is below 1e-12 T with the value matched
        // (h within about 1e-3 J/kg), or when the bracket has closed to 1e-12 T. A
        // tiny step with the value still off, as next to the critical point where
        // cp diverges, gives way to bisection.
        const bool small_step = slope > 0 && std::abs(step) <= 1e-12 * T;
        const bool matched = std::abs(f) <= Tolerance(problem);
        if (f == 0 || (small_step && matched) || hi.T - lo.T <= 1e-12 * T) {
            return SinglePhaseState(e, SinglePhase(T, problem.p, liquid), problem.p);
        }
        if (f < 0) {
            if (T == hi.T)
                OutOfRange(problem);
            lo = {T, true};
        } else {
            if (T == lo.T)
                OutOfRange(problem);
            hi = {T, true};
        }
        double next = slope > 0 && !small_step ? T - step : 0.5 * (lo.T + hi.T);
        if (!(next > lo.T && next < hi.T)) {
            if (next <= lo.T && !lo.known) {
                next = lo.T;
            } else if (next >= hi.T && !hi.known) {
                next = hi.T;
            } else {
                next = 0.5 * (lo.T + hi.T);
            }
        }
        T = next;
    }
    throw StateError(std::string(Name(problem.property)) + " = " + FormatValue(problem.target)
        + Unit(problem.property) + " at p = " + FormatValue(problem.p)
        + " Pa: the temperature iteration did not converge");
}

// Newton's method on p(T, rho) = p and value(T, rho) = target together,
// from the density of the branch at the first guess: one evaluation of the
// equation per step instead of a density iteration per temperature. Gives up
// (empty) when a step leaves the interval (lo, hi) or the densities the
// equation covers, or when the solution is not the branch's stable state;
// SolveTemperature then takes over. Jacobian, with v = 1 / rho:
//   dh/dT = cv + (dp/dT) v,  dh/drho = v (dp/drho) - T v^2 (dp/dT),
//   ds/dT = cv / T,          ds/drho = -v^2 (dp/dT).
std::optional<State> SolveTogether(const IsobarProblem& problem, double lo, double hi, double guess)
{
    if (!(guess > lo && guess < hi))
        return std::nullopt;
    double T = guess;
    const PhaseDensity start
        = DensityAtTP(TauFactors(kReducingTemperature / T), T, problem.p, problem.branch);
    double rho = start.rho;
    for (int i = 0; i < 16; ++i) {
        const EosProperties e = PropertiesAt(TauFactors(kReducingTemperature / T), T, rho);
        const double v = 1.0 / rho;
        const bool enthalpy = problem.property == IsobarProperty::Enthalpy;
        const double a21 = enthalpy ? e.cv + e.dp_dT * v : e.cv / T;
        const double a22 = enthalpy ? v * e.dp_drho - T * v * v * e.dp_dT : -v * v * e.dp_dT;
        const double f1 = e.p - problem.p;
        const double f2 = ValueOf(e, problem.property) - problem.target;
        const double det = e.dp_dT * a22 - e.dp_drho * a21;
        const double dT = (f1 * a22 - e.dp_drho * f2) / det;
        const double drho = (e.dp_dT * f2 - a21 * f1) / det;
        if (!std::isfinite(dT) || !std::isfinite(drho))
            return std::nullopt;
        if (std::abs(dT) <= 1e-12 * T && std::abs(drho) <= 1e-11 * rho) {
            if (!(e.dp_drho > 0) || std::abs(f2) > Tolerance(problem))
                return std::nullopt;
            // The stable root: below Tc a liquid lies above the critical density
            // and a vapour below it (their metastable continuations would need p
            // on the other side of the saturation pressure of T).
            const bool liquid = problem.branch == Branch::Liquid
                || (problem.branch == Branch::Stable && T <= kCriticalTemperature);
            if (T < kCriticalTemperature && (rho > kCriticalMassDensity) != liquid)
                return std::nullopt;
            return SinglePhaseState(e, SinglePhase(T, problem.p, liquid), problem.p);
        }
        T -= dT;
        rho -= drho;
        if (!(T > lo && T < hi) || !(rho > 0 && rho < kMaximumDensity))
            return std::nullopt;
    }
    return std::nullopt;
}

// The state on a branch between lo and hi: Newton in (T, rho) first, the
// bracketed temperature iteration when that gives up.
State SolveOnBranch(const IsobarProblem& problem, End lo, End hi, double guess)
{
    if (std::optional<State> state = SolveTogether(problem, lo.T, hi.T, guess))
        return *state;
    return SolveTemperature(problem, lo, hi, guess);
}

// First guess on a branch from the saturated phase at its end of the
// interval: one Newton step from there.
double GuessFrom(const EosProperties& saturated, const IsobarProblem& problem)
{
    const double slope = SlopeOf(saturated, problem.property);
    if (!(slope > 0) || !std::isfinite(slope))
        return saturated.T;
    return saturated.T + (problem.target - ValueOf(saturated, problem.property)) / slope;
}

} // namespace

State StateOnIsobar(double p, double value, IsobarProperty property)
{
    CheckPressure(p);
    CheckFinite(Name(property), value, Unit(property));
    IsobarProblem problem {p, value, property, Branch::Stable};
    const End coldest {kTripleTemperature, false};
    const End hottest {kMaximumTemperature, false};
    if (p >= kCriticalPressure) {
        return SolveOnBranch(problem, coldest, hottest, kCriticalTemperature);
    }
    if (p < TriplePointPressure()) {
        problem.branch = Branch::Vapour;
        return SolveOnBranch(problem, coldest, hottest, kCriticalTemperature);
    }
    SaturationPoint point = SaturationAtP(p);
    point.p = p;
    // The phases' properties without transport decide the region; the full
    // pair is built only for a two-phase answer.
    const TauFactors factors(kReducingTemperature / point.T);
    const EosProperties liquid = PropertiesAt(factors, point.T, point.rho_liquid);
    const EosProperties vapour = PropertiesAt(factors, point.T, point.rho_vapour);
    const double liquid_value = ValueOf(liquid, property);
    const double vapour_value = ValueOf(vapour, property);
    if (value < liquid_value) {
        problem.branch = Branch::Liquid;
        return SolveOnBranch(problem, coldest, {point.T, true}, GuessFrom(liquid, problem));
    }
    if (value > vapour_value) {
        problem.branch = Branch::Vapour;
        return SolveOnBranch(problem, {point.T, true}, hottest, GuessFrom(vapour, problem));
    }
    const double span = vapour_value - liquid_value;
    const double x = span > 0 ? std::clamp((value - liquid_value) / span, 0.0, 1.0) : 0.0;
    return MixtureState(SaturatedPair(point), x);
}

State StatePH(double p, double h)
{
    return StateOnIsobar(p, h, IsobarProperty::Enthalpy);
}

State StatePS(double p, double s)
{
    return StateOnIsobar(p, s, IsobarProperty::Entropy);
}

State StatePX(double p, double x)
{
    CheckQuality(x);
    return MixtureState(SaturationByP(p), x);
}

State StateTX(double T, double x)
{
    CheckQuality(x);
    return MixtureState(SaturationByT(T), x);
}

} // namespace reference
