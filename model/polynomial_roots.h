#pragma once
// Real roots of a polynomial of low degree in an interval, by isolation
// between the roots of its derivative and bisection.

inline constexpr int kMaxRootDegree = 4;

// c0 + c1 x + ... + cn x^n at x, by Horner's rule in extended precision.
long double EvaluatePolynomial(const long double* c, int degree, long double x);

// Writes the real roots of c0 + c1 x + ... + cn x^n (n = degree <=
// kMaxRootDegree) that lie strictly between lo and hi into roots, in
// ascending order, and returns their number. A root of even multiplicity is
// found where it is a root of the derivative too. Roots are located to the
// resolution of extended precision.
int RealRootsBetween(const long double* c, int degree, long double lo, long double hi,
                     long double* roots);
