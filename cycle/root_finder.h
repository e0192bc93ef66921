#pragma once
// A bracketed root of a function of one variable by Brent's method (R. P.
// Brent, Algorithms for Minimization without Derivatives, 1973, chapter 4):
// inverse quadratic interpolation and secant steps, with a bisection step
// whenever these leave the bracket or shrink it too slowly, so the bracket
// at least halves every few steps and the search always ends.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace cycle {

// Bisection alone needs about 60 steps to reach round-off from any double
// bracket; the cap leaves room for the interpolation steps that fail.
inline constexpr int kMaxRootSteps = 200;

// A root of f in [a, b] to within tolerance (absolute, in x), or empty when
// f(a) and f(b) have the same sign or either is not finite. fa and fb are
// f(a) and f(b) when the caller has them already.
template <class F>
std::optional<double> FindRoot(F f, double a, double fa, double b, double fb, double tolerance)
{
    if (!std::isfinite(fa) || !std::isfinite(fb))
        return std::nullopt;
    if (fa == 0)
        return a;
    if (fb == 0)
        return b;
    if ((fa > 0) == (fb > 0))
        return std::nullopt;
    // b is the best estimate, a the previous one, c the far end of the
    // bracket [b, c]; d is the last step and e the one before it.
    double c = a, fc = fa;
    double d = b - a, e = d;
    for (int step = 0; step < kMaxRootSteps; ++step) {
        if ((fb > 0) == (fc > 0)) {
            c = a;
            fc = fa;
            d = e = b - a;
        }
        if (std::abs(fc) < std::abs(fb)) {
            a = b, fa = fb;
            b = c, fb = fc;
            c = a, fc = fa;
        }
        const double tol
            = 2 * std::numeric_limits<double>::epsilon() * std::abs(b) + 0.5 * tolerance;
        const double half = 0.5 * (c - b);
        if (std::abs(half) <= tol || fb == 0)
            return b;
        if (std::abs(e) >= tol && std::abs(fa) > std::abs(fb)) {
            // Interpolation: the secant through (a, b) when a == c, else the
            // inverse quadratic through a, b and c; the step is p / q.
            const double s = fb / fa;
            double p, q;
            if (a == c) {
                p = 2 * half * s;
                q = 1 - s;
            } else {
                const double qa = fa / fc, r = fb / fc;
                p = s * (2 * half * qa * (qa - r) - (b - a) * (r - 1));
                q = (qa - 1) * (r - 1) * (s - 1);
            }
            if (p > 0)
                q = -q;
            p = std::abs(p);
            // Taken only when it stays well inside the bracket and shrinks faster
            // than the step before last.
            if (2 * p < std::min(3 * half * q - std::abs(tol * q), std::abs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = half;
                e = d;
            }
        } else {
            d = half;
            e = d;
        }
        a = b, fa = fb;
        b += std::abs(d) > tol ? d : std::copysign(tol, half);
        fb = f(b);
        if (!std::isfinite(fb))
            return std::nullopt;
    }
    return b;
}

template <class F> std::optional<double> FindRoot(F f, double a, double b, double tolerance)
{
    return FindRoot(f, a, f(a), b, f(b), tolerance);
}

} // namespace cycle
