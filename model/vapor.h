#pragma once
// Ammonia vapour (saturated and superheated): equation of state and properties.
// p in Pa (absolute), T in K, v in m3/kg. Each property makes its own density
// search on the isotherm. A pressure that is not positive, or one above the
// isotherm's highest vapour pressure (a liquid state), raises ESearchError;
// floating-point faults raise EInvalidOp, EZeroDivide or EOverflow
// (model_error.h).

double VaporEosPressure(double v, double T);     // Pa
double VaporSpecificVolume(double p, double T);  // m3/kg
double VaporCompressibility(double p, double T); // Z, dimensionless
double VaporEnthalpy(double p, double T);        // kJ/kg
double VaporEntropy(double p, double T);         // kJ/(kg K)
double VaporViscosity(double p, double T);       // Pa s
double VaporConductivity(double p, double T);    // W/(m K)
