#include "model/vapor_eos.h"

#include <cmath>

#include "model/fpu_guard.h"
#include "model/power_of.h"
#include "model/vapor.h"

EosIsotherm::EosIsotherm(double T)
    : temperature_(T)
    , gas_term_(kEosGasConstant * T)
{
    const long double e = std::exp((-kEosExponent * T) / kClassicCriticalTemperature);
    for (int i = 0; i < 4; ++i)
        virial_[i] = e * kEosTerms[i].c + (kEosTerms[i].b * T + kEosTerms[i].a);
}

double EosIsotherm::Pressure(double v) const
{
    long double sum = virial_[0] / IntegralPower(v, 2) + gas_term_ / v;
    for (int i = 1; i < 4; ++i)
        sum = virial_[i] / IntegralPower(v, static_cast<unsigned long>(i + kEosFirstPower)) + sum;
    return static_cast<double>(sum);
}

double VaporEosPressure(double v, double T)
{
    const FpuGuard guard;
    return guard.Checked(EosIsotherm(T).Pressure(v));
}
