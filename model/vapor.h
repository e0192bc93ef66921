#pragma once
// Ammonia vapour (saturated and superheated): equation of state and properties.
// p in Pa (absolute), T in K, v in m3/kg.

double VaporEosPressure(double v, double T);       // Pa
double VaporSpecificVolume(double p, double T);    // m3/kg
double VaporCompressibility(double p, double T);   // Z, dimensionless
double VaporEnthalpy(double p, double T);          // kJ/kg
double VaporEntropy(double p, double T);           // kJ/(kg K)
double VaporViscosity(double p, double T);         // Pa s
double VaporConductivity(double p, double T);      // W/(m K)
