#pragma once
// Saturated liquid ammonia as functions of the saturation temperature T [K],
// T < 405.55 K (above it the correlations raise EInvalidOp, model_error.h).

double LiquidDensity(double T);      // kg/m3
double LiquidEnthalpy(double T);     // kJ/kg
double LiquidViscosity(double T);    // Pa s
double LiquidConductivity(double T); // W/(m K)
