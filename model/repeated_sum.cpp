#include "model/repeated_sum.h"

#include <bit>
#include <cmath>

namespace {

constexpr int kMantissaBits = 52;

// For a positive normal x: the top of its binade, 2^e with 2^(e-1) <= x < 2^e,
// and the spacing of doubles in that binade, 2^(e-53) (0 when subnormal).
struct Binade {
    double top;
    double ulp;
};
Binade BinadeOf(double x)
{
    const std::uint64_t biased = std::bit_cast<std::uint64_t>(x) >> kMantissaBits;
    const double top = std::bit_cast<double>((biased + 1) << kMantissaBits);
    const double ulp = biased > kMantissaBits
        ? std::bit_cast<double>((biased - kMantissaBits) << kMantissaBits)
        : 0.0;
    return {top, ulp};
}

} // namespace

// Why the additions can be taken in blocks. Let x > 0 lie in the binade
// [2^(e-1), 2^e) = [bottom, top), where doubles are spaced u = 2^(e-53) apart,
// and let d = fl(x + step) - x when fl(x + step) < top (exact: both are
// multiples of u below top). Then d is the multiple of u nearest to step and
// r = step - d satisfies |r| <= u/2; r is exact in double because step >= u/2
// and d lies within u/2 of it. Unless |r| = u/2 (a tie, whose rounding
// depends on the parity of the sum), the j-th addition from x adds exactly d
// as long as x + j*d <= top: the exact sum x + j*d + r then lies within u/2
// of the double x + j*d and rounds to it, on either side of top (above top the
// spacing is 2u and top is still the nearest double). So
// n = floor((top - x) / d) additions can be taken at once, as x + n*d, which
// is exact because n*d and x + n*d are multiples of u not above top. The
// block ends at or below top; the next addition, which may cross into the
// next binade, is made literally and the count goes on from there. Ties are
// made literally one at a time (they occur in one binade per step value, for
// a few additions). When fl(x + step) == x the sum stands still for good.
double AddRepeatedly(double start, double step, std::uint64_t count)
{
    double x = start;
    const bool blocks = step > 0.0 && std::isfinite(step);
    while (count > 0) {
        const double next = x + step;
        if (next == x)
            return x;
        const Binade binade = BinadeOf(x);
        const bool in_binade
            = blocks && std::isnormal(x) && x > 0.0 && binade.ulp > 0.0 && next < binade.top;
        if (!in_binade || 2.0 * std::fabs(step - (next - x)) == binade.ulp) {
            x = next;
            --count;
            continue;
        }
        const double d = next - x;
        const auto room = static_cast<std::uint64_t>((binade.top - x) / binade.ulp);
        const auto per_step = static_cast<std::uint64_t>(d / binade.ulp);
        const std::uint64_t block = room / per_step;
        if (count <= block)
            return x + static_cast<double>(count) * d;
        x += static_cast<double>(block) * d;
        count -= block;
    }
    return x;
}
