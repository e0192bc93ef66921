#include "model/density_search.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "model/fpu_guard.h"
#include "model/isotherm_pieces.h"
#include "model/model_error.h"
#include "model/repeated_sum.h"

// The literal scan, which defines the result:
//   rho = 0.0001 kg/m3, step = 0.1 kg/m3 (doubles)
//   loop: if |(p - P(rho)) / p| <= 1e-7 return 1/rho
//         rho = rho + step
//         if P(rho) > p: rho = rho - step, step = step / 10
// where P(rho) is the equation of state at v = 1/rho (formed in extended
// precision, rounded to double). A saturated vapour near 100 bar takes about
// 1 350 steps, almost all of them at step 0.1.
//
// The fast scan takes each step size (a "level") at once. A level starts at a
// density rho0 whose stop test has failed and visits rho_j, the value after j
// additions of step to rho0 in double (AddRepeatedly gives it exactly; it is
// not rho0 + j*step). The literal loop leaves the level at the first j >= 1
// with End(rho_j), where End(rho) = P(rho) > p or |(p - P(rho)) / p| <= 1e-7:
// in the first case it undoes the step (rho = rho_j - step, not rho_{j-1}) and
// starts the next level there with step / 10 after testing that density, in
// the second it returns 1/rho_j. The fast scan finds that first j by doubling
// then halving, and then does exactly what the literal loop does at it.
//
// Why doubling and halving find the first j. End is a monotone function of
// the pressure alone: for P > p it holds, and for P <= p the relative
// difference (p - P) / p, formed in extended precision, does not grow as P
// grows (every rounding is monotone). rho_j rises with j and v = fl(1/rho_j)
// falls. The isotherm splits into stretches between the turning points of
// p(rho) (IsothermPieces): on a rising stretch End(rho_j) is false up to some
// j and true from there on, so the first true j within the stretch is found
// by doubling and halving; "rho_j lies beyond the stretch" is monotone too,
// and the probed predicate "beyond the stretch, or End" stays monotone in j
// even where a probe lands on a later stretch, whose pressures could make
// End false again. If the first j beyond the stretch does not end the level,
// the scan goes on from there. On a falling stretch End can only turn from
// true to false, so once it fails there it fails up to the stretch's end, and
// the next candidate is the first j beyond it. The first vapour stretch is
// the only one for the model's callers; near the critical temperature the
// equation of state has a wiggle (rise, fall, rise again) and the literal
// scan, and so this one, can end on a later rising stretch.
//
// The literal scan never ends when p lies above every rising stretch below
// kLargestVapourDensity (a liquid state: past the last turning point the
// pressure falls for good) or when the step drops below half the spacing of
// doubles at rho; both raise ESearchError here.
//
// Floating-point caveat: the computed pressure follows the exact one to about
// 1e-9 Pa, so its monotonicity could fail only between densities whose
// pressures differ by less than that. The scan never looks that closely: a
// level with step s follows an overshoot in which one step of 10 s moved the
// pressure by more than the tolerance, 1e-7 p, so one step s moves it by
// about 1e-8 p (0.0005 Pa at 0.5 bar) -- unless p lies within the tolerance
// of the pressure at a turning point of the isotherm, where the slope
// vanishes.
//
// Every loop is bounded: a level crosses at most five stretches and probes at
// most 2^52 steps on each (52 doublings); a level whose first addition leaves
// rho unchanged would repeat for ever in the literal scan; and the step falls
// tenfold per level, so that happens after some 15 levels (below 1000 kg/m3
// the spacing of doubles is above 1e-13).

namespace {

constexpr double kStartDensity = 0.0001; // kg/m3
constexpr double kFirstStep = 0.1;       // kg/m3
constexpr double kStepDivisor = 10.0;
constexpr long double kRelativeTolerance = 1e-7L;
constexpr std::uint64_t kMostSteps = std::uint64_t {1} << 52;

// v = 1/rho in extended precision, passed on as a double.
double VolumeOf(double rho)
{
    return static_cast<double>(1.0L / rho);
}

std::string StateText(const char* what, double p, double T)
{
    char text[200];
    std::snprintf(
        text, sizeof text, "Vapour specific volume at p = %.9g Pa, T = %.9g K: %s", p, T, what);
    return text;
}

class Scan {
public:
    Scan(const EosIsotherm& isotherm, double p)
        : isotherm_(isotherm)
        , p_(p)
        , pieces_(isotherm)
    { }

    double Run()
    {
        double rho = kStartDensity;
        double step = kFirstStep;
        while (true) {
            FpuGuard::ThrowIfFaulted();
            if (MeetsTolerance(Pressure(rho)))
                return VolumeOf(rho);
            if (rho + step == rho)
                RefuseStalled();
            const double rho_end = FirstEnd(rho, step).rho;
            if (Pressure(rho_end) > p_) {
                rho = rho_end - step;
                step /= kStepDivisor;
            } else {
                return VolumeOf(rho_end);
            }
        }
    }

private:
    struct Point {
        std::uint64_t j;
        double rho; // rho_j
    };

    double Pressure(double rho) const { return isotherm_.Pressure(VolumeOf(rho)); }

    bool MeetsTolerance(double pressure) const
    {
        return std::fabs((p_ - static_cast<long double>(pressure)) / p_) <= kRelativeTolerance;
    }

    // End(rho): the literal loop leaves its level at this density.
    bool Ends(double rho) const
    {
        const double pressure = Pressure(rho);
        return pressure > p_ || MeetsTolerance(pressure);
    }

    // The level's first j >= 1 with Ends(rho_j), stretch by stretch: on a
    // rising stretch by FirstWhere; a falling stretch, once Ends fails on it,
    // is passed without evaluating the pressure.
    Point FirstEnd(double rho0, double step)
    {
        Point last = {0, rho0}; // no j in (0, last.j] ends the level
        while (true) {
            if (last.rho > kLargestVapourDensity)
                RefuseAboveVapour();
            const int piece = pieces_.PieceOf(last.rho);
            if (pieces_.Rises(piece)) {
                const Point hit = FirstWhere(last, step,
                    [&](double rho) { return pieces_.Beyond(rho, piece) || Ends(rho); });
                if (Ends(hit.rho))
                    return hit;
                last = hit;
                continue;
            }
            const Point next = {last.j + 1, AddRepeatedly(last.rho, step, 1)};
            if (Ends(next.rho))
                return next;
            if (pieces_.IsLast(piece))
                RefuseAboveVapour();
            const Point hit
                = FirstWhere(next, step, [&](double rho) { return pieces_.Beyond(rho, piece); });
            if (Ends(hit.rho))
                return hit;
            last = hit;
        }
    }

    // The first j > from.j with holds(rho_j), for a predicate that is false up
    // to some j and true from there on: by doubling the distance from the last
    // j known to fail, then halving. Each rho_j is built from that last j.
    template <typename Predicate> Point FirstWhere(Point from, double step, Predicate holds)
    {
        Point before = from;
        std::uint64_t distance = 1;
        Point after = {before.j + distance, AddRepeatedly(before.rho, step, distance)};
        while (!holds(after.rho)) {
            if (after.j - from.j >= kMostSteps)
                RefuseStalled();
            before = after;
            distance *= 2;
            after = {before.j + distance, AddRepeatedly(before.rho, step, distance)};
        }
        while (after.j - before.j > 1) {
            const std::uint64_t half = (after.j - before.j) / 2;
            const Point mid = {before.j + half, AddRepeatedly(before.rho, step, half)};
            if (holds(mid.rho))
                after = mid;
            else
                before = mid;
        }
        return after;
    }

    [[noreturn]] void RefuseAboveVapour() const
    {
        Refuse("the pressure lies above the isotherm's highest vapour pressure");
    }

    [[noreturn]] void RefuseStalled() const
    {
        const double lowest = Pressure(kStartDensity);
        if (lowest > p_) {
            char what[120];
            std::snprintf(what, sizeof what,
                "the pressure lies below %.9g Pa, the pressure at the search's lowest density",
                lowest);
            Refuse(what);
        }
        Refuse("the density steps fall below the spacing of doubles before the tolerance is met");
    }

    [[noreturn]] void Refuse(const char* what) const
    {
        FpuGuard::ThrowIfFaulted();
        throw ESearchError(StateText(what, p_, isotherm_.Temperature()));
    }

    const EosIsotherm& isotherm_;
    double p_;
    IsothermPieces pieces_;
};

} // namespace

double SearchSpecificVolume(const EosIsotherm& isotherm, double p)
{
    const double T = isotherm.Temperature();
    if (!(p > 0.0) || !std::isfinite(p))
        throw ESearchError(StateText("the pressure must be positive and finite", p, T));
    if (!(T > 0.0) || !std::isfinite(T))
        throw ESearchError(StateText("the temperature must be positive and finite", p, T));
    return Scan(isotherm, p).Run();
}
