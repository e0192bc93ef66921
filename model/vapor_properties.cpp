#include <cmath>

#include "model/density_search.h"
#include "model/fpu_guard.h"
#include "model/property_surface.h"
#include "model/transport_units.h"
#include "model/vapor.h"
#include "model/vapor_eos.h"

// Every property makes its own density searches; nothing is kept between
// calls. The entropy makes two, one directly and one inside the
// compressibility factor, as the model has always done.

namespace {

double SpecificVolumeOf(double p, double T)
{
    return SearchSpecificVolume(EosIsotherm(T), p);
}

// Z = p v / (R' T) with R' the compressibility's own gas constant.
double CompressibilityOf(double p, double T)
{
    const double v = SpecificVolumeOf(p, T);
    return static_cast<double>(
        (p * static_cast<long double>(v)) / (kCompressibilityGasConstant * T));
}

// rho = 1/v [kg/m3], rounded to double.
double DensityOf(double p, double T)
{
    return static_cast<double>(1.0L / SpecificVolumeOf(p, T));
}

} // namespace

double VaporSpecificVolume(double p, double T)
{
    const FpuGuard guard;
    return guard.Checked(SpecificVolumeOf(p, T));
}

double VaporCompressibility(double p, double T)
{
    const FpuGuard guard;
    return guard.Checked(CompressibilityOf(p, T));
}

double VaporEnthalpy(double p, double T)
{
    const FpuGuard guard;
    const double z = CompressibilityOf(p, T);
    const double surface = PropertySurface(T, p, z, kEnthalpySurface);
    return guard.Checked(static_cast<double>(surface - kEnthalpyOffset));
}

double VaporEntropy(double p, double T)
{
    const FpuGuard guard;
    const double v = SpecificVolumeOf(p, T);
    const double z = CompressibilityOf(p, T);
    return guard.Checked(
        PropertySurface(T, std::log(static_cast<long double>(v)), z, kEntropySurface));
}

double VaporViscosity(double p, double T)
{
    const FpuGuard guard;
    const double surface = PropertySurface(T, p, DensityOf(p, T), kViscositySurface);
    return guard.Checked(static_cast<double>(surface / kViscosityDivisor));
}

double VaporConductivity(double p, double T)
{
    const FpuGuard guard;
    const double surface = PropertySurface(T, p, DensityOf(p, T), kConductivitySurface);
    return guard.Checked(static_cast<double>(surface / kConductivityDivisor));
}
