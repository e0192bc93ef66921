#include "model/polynomial_roots.h"

#include <cmath>

namespace {

// A root is taken as found when a step moves it by no more than this,
// relative to the interval's ends (about the resolution of the 64-bit
// mantissa).
constexpr long double kResolution = 0x1p-62L;
constexpr int kMostIterations = 200;

// Newton's method kept inside the bracket [a, b], where f(a) and f(b) have
// opposite signs and f is monotone: every iterate narrows the bracket, and a
// Newton step that would leave it (or a zero slope) is replaced by halving.
long double RefineRoot(
    const long double* c, const long double* slope, int degree, long double a, long double b)
{
    const bool rising = EvaluatePolynomial(c, degree, a) < 0.0L;
    const long double resolution = kResolution * (b > -a ? b : -a);
    long double x = a + (b - a) / 2.0L;
    for (int i = 0; i < kMostIterations; ++i) {
        const long double fx = EvaluatePolynomial(c, degree, x);
        if (fx == 0.0L)
            return x;
        if ((fx < 0.0L) == rising)
            a = x;
        else
            b = x;
        long double next = x - fx / EvaluatePolynomial(slope, degree - 1, x);
        if (!(next > a && next < b))
            next = a + (b - a) / 2.0L;
        if (!(std::fabs(next - x) > resolution) || !(b - a > resolution))
            return next;
        x = next;
    }
    return x;
}

} // namespace

long double EvaluatePolynomial(const long double* c, int degree, long double x)
{
    long double sum = c[degree];
    for (int i = degree - 1; i >= 0; --i)
        sum = sum * x + c[i];
    return sum;
}

// Between consecutive roots of the derivative (and the interval's ends) the
// polynomial is monotone, so each piece holds at most one root: a sign change
// found by the bracketed Newton iteration, or a zero at a piece's inner
// end.
int RealRootsBetween(
    const long double* c, int degree, long double lo, long double hi, long double* roots)
{
    while (degree > 0 && c[degree] == 0.0L)
        --degree;
    if (degree == 0 || !(lo < hi))
        return 0;
    if (degree == 1) {
        const long double root = -c[0] / c[1];
        if (!(root > lo && root < hi))
            return 0;
        roots[0] = root;
        return 1;
    }
    long double derivative[kMaxRootDegree];
    for (int i = 0; i < degree; ++i)
        derivative[i] = (i + 1) * c[i + 1];
    long double ends[kMaxRootDegree + 1];
    const int turns = RealRootsBetween(derivative, degree - 1, lo, hi, ends + 1);
    ends[0] = lo;
    ends[turns + 1] = hi;
    int count = 0;
    for (int i = 0; i <= turns; ++i) {
        const long double a = ends[i];
        const long double b = ends[i + 1];
        const long double fa = EvaluatePolynomial(c, degree, a);
        const long double fb = EvaluatePolynomial(c, degree, b);
        if (i > 0 && fa == 0.0L)
            roots[count++] = a;
        else if ((fa < 0.0L && fb > 0.0L) || (fa > 0.0L && fb < 0.0L))
            roots[count++] = RefineRoot(c, derivative, degree, a, b);
    }
    return count;
}
