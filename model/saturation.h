#pragma once
// Vapour-pressure curve of ammonia (R717) and the model's power function.
// Temperatures in K, pressures in Pa.

// Extended-precision power with the model's rules: x^0 = 1, 0^y = 0 for y > 0,
// integral exponents by repeated squaring (negative bases allowed), otherwise
// exp(y ln x).
long double PowerOf(long double base, long double exponent);

// Saturation pressure [Pa] at temperature T [K], T <= 405.55 K.
double SaturationPressure(double T);

// Saturation temperature [K] at pressure p [Pa], 0 < p <= SaturationPressure(405.55).
double SaturationTemperature(double p);
