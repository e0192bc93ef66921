#include "reference/reference_state.h"

#include "reference/eos_properties.h"
#include "reference/input_checks.h"
#include "reference/saturation_solver.h"
#include "reference/single_phase.h"
#include "reference/state_builder.h"

namespace reference {

SaturationPair SaturationByT(double T)
{
    CheckSaturationTemperature(T);
    return SaturatedPair(SaturationAtT(T));
}

SaturationPair SaturationByP(double p)
{
    CheckSaturationPressure(p, TriplePointPressure());
    SaturationPoint point = SaturationAtP(p);
    point.p = p;
    return SaturatedPair(point);
}

State StateTP(double T, double p)
{
    CheckTemperature(T);
    CheckPressure(p);
    const TauFactors factors(kReducingTemperature / T);
    const PhaseDensity density = DensityAtTP(factors, T, p, Branch::Stable);
    if (density.on_saturation)
        return SaturationByT(T).vapour;
    const EosProperties properties = PropertiesAt(factors, T, density.rho);
    return SinglePhaseState(properties, SinglePhase(T, p, density.liquid), p);
}

} // namespace reference
