#include "model/power_of.h"

#include <cmath>

#include "model/fpu_guard.h"
#include "model/saturation.h"

// An exponent is integral when rounding it to an integer leaves it unchanged
// (rint does that in the current rounding mode without touching the x87
// control word, unlike trunc).
long double PowerOfUnchecked(long double base, long double exponent)
{
    if (exponent == 0.0L)
        return 1.0L;
    if (base == 0.0L && exponent > 0.0L)
        return 0.0L;
    constexpr long double kLargestIntegral = 2147483647.0L;
    if (std::fabs(exponent) <= kLargestIntegral && std::rint(exponent) == exponent) {
        const long double power
            = IntegralPower(base, static_cast<unsigned long>(std::fabs(exponent)));
        return exponent < 0.0L ? 1.0L / power : power;
    }
    return std::exp(exponent * std::log(base));
}

long double PowerOf(long double base, long double exponent)
{
    const FpuGuard guard;
    const long double power = PowerOfUnchecked(base, exponent);
    return guard.Checked(power);
}
