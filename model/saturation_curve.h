#pragma once
// The vapour-pressure curve without the floating-point guard, for use inside
// guarded model functions (saturation.h has the public form).

// Saturation pressure [Pa] at T [K]. The curve rises with T on (0, 405.55];
// the extended-precision arithmetic adds non-monotone noise below 1e-16 of
// the value (1e-9 Pa at 100 bar); the roundings to double are monotone.
double SaturationPressureUnchecked(double T);
