#pragma once
// Vapour-pressure curve of ammonia (R717) and the model's power function.
// Temperatures in K, pressures in Pa. Floating-point faults raise EInvalidOp,
// EZeroDivide or EOverflow (model_error.h).

// Extended-precision power with the model's rules: x^0 = 1, 0^y = 0 for y > 0,
// integral exponents by repeated squaring (negative bases allowed), otherwise
// exp(y ln x), where a negative base is an invalid operation.
long double PowerOf(long double base, long double exponent);

// Saturation pressure [Pa] at temperature T [K], T <= 405.55 K; above that the
// curve is undefined and the call raises EInvalidOp.
double SaturationPressure(double T);

// Saturation temperature [K] at pressure p [Pa],
// 0 < p <= SaturationPressure(405.55) (about 11 409 379.5 Pa); outside that
// range it raises ESearchError.
double SaturationTemperature(double p);
