#pragma once
// Real roots of a polynomial of low degree in an interval, by isolation
// between the roots of its derivative and a bracketed Newton iteration.

inline constexpr int kMaxRootDegree = 4;

// c0 + c1 x + ... + cn x^n at x, by Horner's rule in extended precision.
long double EvaluatePolynomial(const long double* c, int degree, long double x);

// Writes the real roots of c0 + c1 x + ... + cn x^n (n = degree <=
// kMaxRootDegree) that lie strictly between lo and hi into roots, in
// ascending order, and returns their number: every sign change, located to
// the resolution of extended precision, and every zero at which the
// polynomial evaluates to exactly 0 at a root of its derivative. A zero
// where the polynomial only touches 0 is otherwise not reported; it does not
// end a stretch where the polynomial keeps its sign.
int RealRootsBetween(
    const long double* c, int degree, long double lo, long double hi, long double* roots);
