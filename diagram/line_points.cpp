#include "diagram/line_points.h"

#include <cmath>
#include <exception>

#include "model/saturation.h"
#include "model/units.h"
#include "model/vapor.h"
#include "reference/reference_state.h"
#include "thermo/classic_ranges.h"

namespace {

using thermo::InputPair;
using thermo::ModelKind;

constexpr double kJoulePerKilojoule = 1000;

// The temperature searches stop when the property is within this fraction of
// its target, or the bracket of ln T is narrower than kLogTolerance (T to
// 5e-8 K). The classic vapour's properties carry the noise of its density
// scan, some 2e-8 of s, below which no search can go.
constexpr double kRelativeTolerance = 1e-8;
constexpr double kLogTolerance = 1e-10;
constexpr int kMaxSteps = 100;

// The T in [a, b] where the increasing f reaches target, with
// fa = f(a) <= target <= fb = f(b): regula falsi in ln T with the Illinois
// rule (the value kept at an end that stays twice is halved). Along an
// isobar of the vapour s and p v are close to linear in ln T, so few steps
// are needed.
template <class F>
double SolveIncreasing(F f, double target, double a, double fa, double b, double fb)
{
    double ga = fa - target;
    double gb = fb - target;
    if (ga >= 0)
        return a;
    if (gb <= 0)
        return b;
    double ya = std::log(a);
    double yb = std::log(b);
    int kept = 0;
    double y = ya;
    for (int step = 0; step < kMaxSteps && yb - ya > kLogTolerance; ++step) {
        y = ya - ga * (yb - ya) / (gb - ga);
        if (!(y > ya && y < yb))
            y = 0.5 * (ya + yb);
        const double g = f(std::exp(y)) - target;
        if (std::abs(g) <= kRelativeTolerance * std::abs(target))
            break;
        if (g < 0) {
            ya = y;
            ga = g;
            if (kept == -1)
                gb *= 0.5;
            kept = -1;
        } else {
            yb = y;
            gb = g;
            if (kept == 1)
                ga *= 0.5;
            kept = 1;
        }
    }
    return std::exp(y);
}

const thermo::PropertyModel& ModelOf(ModelKind kind)
{
    return thermo::Model(kind);
}

constexpr double kClassicTopTemperature = thermo::classic::kMaxVapourTemperature;

bool InClassicPressureRange(double p)
{
    return p >= thermo::classic::kMinPressure && p <= thermo::classic::kMaxPressure;
}

} // namespace

LinePoints::LinePoints(ModelKind kind, LineFamily family)
    : kind_(kind)
    , family_(family)
{ }

std::optional<double> LinePoints::EnthalpyAt(double value, double p)
{
    const double p_pa = p * kPascalPerBar;
    try {
        switch (family_) {
        case LineFamily::Quality:
            return Quality(value, p_pa);
        case LineFamily::Isentrope:
            return kind_ == ModelKind::Classic
                ? ClassicIsentrope(value * kJoulePerKilojoule, p_pa)
                : ReferenceIsentrope(value * kJoulePerKilojoule, p_pa);
        case LineFamily::Isochore:
            return kind_ == ModelKind::Classic ? ClassicIsochore(value, p_pa)
                                               : ReferenceIsochore(value, p_pa);
        }
    } catch (const std::exception&) {
        // A refusal or a floating-point fault of the model at this pressure: the
        // line has no point here.
    }
    return std::nullopt;
}

const LinePoints::Saturation* LinePoints::SaturationAt(double p)
{
    auto found = saturation_.find(p);
    if (found == saturation_.end()) {
        std::optional<Saturation> saturation;
        try {
            const thermo::PropertyModel& model = ModelOf(kind_);
            saturation
                = Saturation {model.Update(InputPair::PX, p, 0), model.Update(InputPair::PX, p, 1)};
        } catch (const thermo::StateError&) {
            // Kept empty: no line of the family has a point at this pressure.
        }
        found = saturation_.emplace(p, saturation).first;
    }
    return found->second ? &*found->second : nullptr;
}

// The classic vapour functions are called directly: a state of the
// interface also computes the transport properties and the range checks,
// three to four times the cost of the one property needed here.
const LinePoints::VapourRange* LinePoints::VapourRangeAt(double p)
{
    auto found = vapour_ranges_.find(p);
    if (found == vapour_ranges_.end()) {
        std::optional<VapourRange> range;
        if (InClassicPressureRange(p)) {
            const double T = SaturationTemperature(p);
            if (family_ == LineFamily::Isentrope)
                range = VapourRange {T, VaporEntropy(p, T) * kJoulePerKilojoule,
                    VaporEntropy(p, kClassicTopTemperature) * kJoulePerKilojoule};
            else
                range = VapourRange {
                    T, VaporSpecificVolume(p, T), VaporSpecificVolume(p, kClassicTopTemperature)};
        }
        found = vapour_ranges_.emplace(p, range).first;
    }
    return found->second ? &*found->second : nullptr;
}

double LinePoints::HottestVolumeAt(double p)
{
    auto found = hottest_volumes_.find(p);
    if (found == hottest_volumes_.end()) {
        const double v = *ModelOf(kind_).Update(InputPair::PT, p, reference::kMaximumTemperature).v;
        found = hottest_volumes_.emplace(p, v).first;
    }
    return found->second;
}

// h = h' + x (h'' - h') from the saturation states at p.
std::optional<double> LinePoints::Quality(double x, double p)
{
    const Saturation* saturation = SaturationAt(p);
    if (!saturation || x < 0 || x > 1)
        return std::nullopt;
    const double h_liquid = *saturation->liquid.h;
    return (h_liquid + x * (*saturation->vapour.h - h_liquid)) / kJoulePerKilojoule;
}

std::optional<double> LinePoints::ClassicIsentrope(double s, double p)
{
    const VapourRange* range = VapourRangeAt(p);
    if (!range || s < range->low || s > range->high)
        return std::nullopt;
    const auto entropy = [p](double T) { return VaporEntropy(p, T) * kJoulePerKilojoule; };
    const double T = SolveIncreasing(
        entropy, s, range->T_low, range->low, kClassicTopTemperature, range->high);
    return VaporEnthalpy(p, T);
}

// At constant v the vapour equation gives p explicitly and increasing in T,
// so the search runs on p(v, T) = p and needs no density search.
std::optional<double> LinePoints::ClassicIsochore(double v, double p)
{
    const VapourRange* range = VapourRangeAt(p);
    if (!range || v < range->low || v > range->high)
        return std::nullopt;
    const auto pressure = [v](double T) { return VaporEosPressure(v, T); };
    const double T = SolveIncreasing(pressure, p, range->T_low, pressure(range->T_low),
        kClassicTopTemperature, pressure(kClassicTopTemperature));
    return VaporEnthalpy(p, T);
}

std::optional<double> LinePoints::ReferenceIsentrope(double s, double p)
{
    return *ModelOf(kind_).Update(InputPair::PS, p, s).h / kJoulePerKilojoule;
}

// Inside the dome by the lever rule on v; in the vapour by a search in T
// from the saturation temperature up to the equations' highest temperature,
// in the liquid from the triple-point temperature up to saturation.
std::optional<double> LinePoints::ReferenceIsochore(double v, double p)
{
    const Saturation* saturation = SaturationAt(p);
    if (!saturation)
        return std::nullopt;
    const thermo::State& liquid = saturation->liquid;
    const thermo::State& vapour = saturation->vapour;
    const thermo::PropertyModel& model = ModelOf(kind_);
    const auto volume = [&model, p](double T) { return *model.Update(InputPair::PT, p, T).v; };
    double T;
    if (v >= *liquid.v && v <= *vapour.v) {
        const double x = (v - *liquid.v) / (*vapour.v - *liquid.v);
        return (*liquid.h + x * (*vapour.h - *liquid.h)) / kJoulePerKilojoule;
    } else if (v > *vapour.v) {
        const double top = HottestVolumeAt(p);
        if (v > top)
            return std::nullopt;
        T = SolveIncreasing(volume, v, vapour.T, *vapour.v, reference::kMaximumTemperature, top);
    } else {
        const double bottom = volume(reference::kTripleTemperature);
        if (v < bottom)
            return std::nullopt;
        T = SolveIncreasing(volume, v, reference::kTripleTemperature, bottom, liquid.T, *liquid.v);
    }
    return *model.Update(InputPair::PT, p, T).h / kJoulePerKilojoule;
}
