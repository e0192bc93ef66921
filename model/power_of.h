#pragma once
// The model's power function without the floating-point guard, for use inside
// guarded model functions. PowerOf (saturation.h) is the guarded public form.

// base^n by repeated squaring: starting from 1, the base is squared step by
// step and the result multiplied by the current square for every set bit of
// n, lowest bit first. So x^2 = x*x, x^3 = x*(x^2), x^4 = (x^2)^2,
// x^5 = x*(x^4); every product in extended precision.
inline long double IntegralPower(long double base, unsigned long n)
{
    long double result = 1.0L;
    long double square = base;
    while (true) {
        if (n & 1UL)
            result *= square;
        n >>= 1;
        if (n == 0)
            return result;
        square *= square;
    }
}

// The rules of PowerOf, in this order: exponent 0 gives 1 (also for base 0);
// base 0 with a positive exponent gives 0; an integral exponent with
// |exponent| <= 2147483647 goes by IntegralPower (a negative exponent takes
// the reciprocal; a negative base is allowed); otherwise exp(exponent * ln
// base), where a negative base is an invalid operation.
long double PowerOfUnchecked(long double base, long double exponent);
