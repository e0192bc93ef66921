#include "model/saturation.h"

#include <cmath>

#include "model/fpu_guard.h"
#include "model/power_of.h"
#include "model/saturation_curve.h"
#include "model/units.h"

namespace {

// The model's own pressure scale [bar], whatever critical values other data
// sets give.
constexpr long double kPressureScaleBar = 113.2L;

// ln(p / 113.2 bar) = S / theta with tau = 1 - theta and
// S = c0 tau^1.5 + c1 tau + c2 tau^2 + c3 tau^2.5 + c4 tau^3 + c5,
// summed in that order. Each row: exponent of tau, coefficient.
struct CurveTerm {
    long double exponent;
    long double coefficient;
};
constexpr CurveTerm kCurveTerms[] = {
    {1.5L, 1.61570749057864L},
    {1.0L, -7.23117229000354L},
    {2.0L, -3.267190466584L},
    {2.5L, 8.05204113242507L},
    {3.0L, -8.45885954137339L},
};
constexpr long double kCurveConstant = 0.00786470774868064L;

// The first two terms are added as c0 tau^1.5 + (c1 tau), the rest one by one.
long double CurveSum(long double tau)
{
    long double sum = kCurveTerms[0].coefficient * PowerOfUnchecked(tau, kCurveTerms[0].exponent)
        + kCurveTerms[1].coefficient * tau;
    for (int i = 2; i < 5; ++i)
        sum += kCurveTerms[i].coefficient * PowerOfUnchecked(tau, kCurveTerms[i].exponent);
    return sum + kCurveConstant;
}

} // namespace

// theta is rounded to double: at the search start (T = the double nearest to
// 405.55, slightly above the extended constant) this makes theta exactly 1
// and tau exactly 0, where an unrounded theta would make tau^1.5 invalid.
double SaturationPressureUnchecked(double T)
{
    const double theta = static_cast<double>(T / kClassicCriticalTemperature);
    const long double tau = 1.0L - theta;
    const double e = static_cast<double>(std::exp(CurveSum(tau) / theta));
    return static_cast<double>((kPressureScaleBar * e) * kPascalPerBar);
}

// The curve ends at T = 405.55 K, where tau = 0 and every power of tau is 0
// (rule 2 of PowerOf): p = 113.2 bar * e^0.00786470774868064, about
// 11 409 379.5 Pa. Above it tau < 0 and tau^1.5 is an invalid operation.
double SaturationPressure(double T)
{
    const FpuGuard guard;
    return guard.Checked(SaturationPressureUnchecked(T));
}
