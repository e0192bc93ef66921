#pragma once
// Ancillary equations of Gao et al. (2023) for the saturation line: fits to
// the equation of state, good to a fraction of a percent, used only as
// starting values for the solvers. T [K], p [Pa], densities [mol/m3].

namespace reference {

double AncillarySaturationPressure(double T);
double AncillaryLiquidDensity(double T);
double AncillaryVapourDensity(double T);

// Inverse of AncillarySaturationPressure, for p up to the critical pressure.
double AncillarySaturationTemperature(double p);

} // namespace reference
