#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "model/fpu_guard.h"
#include "model/model_error.h"
#include "model/saturation.h"
#include "model/saturation_curve.h"

// SaturationTemperature is a descending search that never overshoots:
//   T = 405.55 K, step = 70 K (doubles)
//   loop: if |p - Psat(T)| <= 1e-7 Pa (absolute) return T
//         T = T - step
//         if Psat(T) < p: T = T + step, step = step / 3
// It ends after 45 to 70 steps for 0.5 to 100 bar, and this is the result.
//
// The walk here is that loop, step for step; only the curve is evaluated
// less often. Every evaluation is remembered as a bracket: `below_` is the
// highest T seen with Psat(T) < p - m, `above_` the lowest with
// Psat(T) > p + m, where m = 2e-7 Pa. The curve rises with T on (0, 405.55]
// and its computed values stray from monotone by less than 1e-9 Pa, far
// below m, so for 0 < T' <= below_ the step test Psat(T') < p holds, and for
// T' >= above_ it fails and so does the stop test (Psat(T') - p > m - 1e-9
// > 1e-7). Those decisions are the literal loop's own, made without
// evaluating. Before the walk a secant iteration on ln p against 1/T homes
// in on the solution, so that the bracket is tight from the start and the
// walk evaluates the curve only in its last few levels: 8 to 16 evaluations
// in all, where the literal loop makes 95 to 140. The iteration only chooses where to evaluate; it
// cannot change the result, and the floating-point flags it raises are
// dropped.
//
// The literal search cannot end for p above the curve's end (no T meets the
// stop test) or for p <= 0; those are refused at once. As a last safeguard
// the walk stops with an error when a step no longer changes T, the point
// from which the literal loop would repeat itself for ever.

namespace {

constexpr double kSearchStart = 405.55; // K, the end of the curve
constexpr double kFirstStep = 70.0;     // K
constexpr double kStepDivisor = 3.0;
constexpr long double kAbsoluteTolerance = 1e-7L; // Pa
constexpr double kBracketMargin = 2e-7;           // Pa
constexpr int kSecantSteps = 12;

std::string PressureRangeMessage(double p, double upper)
{
    char text[160];
    std::snprintf(text, sizeof text,
        "Saturation temperature: the pressure %.9g Pa is outside the vapour-pressure "
        "curve, 0 < p <= %.9g Pa",
        p, upper);
    return text;
}

class Search {
public:
    Search(double p, double upper)
        : p_(p)
        , upper_(upper)
    {
        Remember(kSearchStart, upper);
    }

    double Run()
    {
        HomeIn();
        double T = kSearchStart;
        double step = kFirstStep;
        while (!MeetsTolerance(T)) {
            FpuGuard::ThrowIfFaulted();
            const double lower = T - step;
            // The curve exists for T > 0 only. Below a few 1e-7 Pa the remembered
            // bracket no longer holds (the curve is not monotone at a few kelvin),
            // and a walk into T <= 0 would step down for ever: refused like a step
            // that no longer changes T.
            if (lower == T || !(lower > 0.0))
                throw ESearchError(PressureRangeMessage(p_, upper_));
            if (Below(lower)) {
                T = lower + step;
                step /= kStepDivisor;
            } else {
                T = lower;
            }
        }
        return T;
    }

private:
    // The stop test |p - Psat(T)| <= 1e-7 Pa.
    bool MeetsTolerance(double T)
    {
        if (T >= above_)
            return false;
        return std::fabs(p_ - static_cast<long double>(Pressure(T))) <= kAbsoluteTolerance;
    }

    // The step test Psat(T) < p.
    bool Below(double T)
    {
        if (T > 0.0 && T <= below_)
            return true;
        if (T >= above_)
            return false;
        return Pressure(T) < p_;
    }

    double Pressure(double T)
    {
        if (T != last_temperature_)
            Remember(T, SaturationPressureUnchecked(T));
        return last_pressure_;
    }

    void Remember(double T, double pressure)
    {
        last_temperature_ = T;
        last_pressure_ = pressure;
        if (T > 0.0 && pressure < p_ - kBracketMargin)
            below_ = std::max(below_, T);
        if (pressure > p_ + kBracketMargin)
            above_ = std::min(above_, T);
    }

    // Secant steps on y = ln Psat against x = 1/T, from the curve's end and a
    // first guess with the slope d ln p / d(Tc/T) of about -7.2 near the end;
    // then one evaluation on either side of the estimate, a few margins away.
    // It stays within (0, 405.55] and stops at anything unexpected; its own
    // flags are dropped by a guard of its own that is never checked.
    void HomeIn()
    {
        const FpuGuard scratch;
        const long double target = std::log(static_cast<long double>(p_));
        long double x0 = 1.0L / kSearchStart;
        long double y0 = std::log(static_cast<long double>(upper_));
        long double x1 = x0 * (1.0L + (y0 - target) / 7.2L);
        for (int i = 0; i < kSecantSteps; ++i) {
            const double T = static_cast<double>(1.0L / x1);
            if (!(T > 0.0 && T < kSearchStart))
                return;
            const double pressure = Pressure(T);
            if (!(pressure > 0.0))
                return;
            const long double y1 = std::log(static_cast<long double>(pressure));
            if (y1 == y0)
                break;
            const long double x2 = x1 - (y1 - target) * (x1 - x0) / (y1 - y0);
            const long double slope = pressure * (y1 - y0) / (1.0L / x1 - 1.0L / x0); // Pa/K
            x0 = x1;
            y0 = y1;
            x1 = x2;
            const double estimate = static_cast<double>(1.0L / x1);
            const double width = static_cast<double>(4.0L * kBracketMargin / slope);
            if (std::fabs(estimate - T) < width) {
                Pressure(estimate - width);
                Pressure(estimate + width);
                return;
            }
        }
    }

    double p_;
    double upper_;
    double below_ = -std::numeric_limits<double>::infinity();
    double above_ = std::numeric_limits<double>::infinity();
    double last_temperature_ = 0.0;
    double last_pressure_ = 0.0;
};

} // namespace

double SaturationTemperature(double p)
{
    const FpuGuard guard;
    const double upper = SaturationPressureUnchecked(kSearchStart);
    if (!(p > 0.0) || !(p - static_cast<long double>(upper) <= kAbsoluteTolerance))
        throw ESearchError(PressureRangeMessage(p, upper));
    return guard.Checked(Search(p, upper).Run());
}
