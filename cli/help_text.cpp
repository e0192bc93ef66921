#include "cli/help_text.h"

namespace cli {

std::string_view HelpText()
{
    return R"(Usage: r717-props [--model classic|reference] [--json] NAME=VALUE NAME=VALUE
       r717-props [--model classic|reference] [--json] < states
       r717-props cycle [--model M] [--json] t0=T tk=T superheat=K subcooling=K
                        eta=E q0=KW [stages=1|2] [tm=T]
Properties of ammonia (R717) at the state given by two values:
  p  pressure, bar (absolute)      t  temperature, degC
  h  specific enthalpy, kJ/kg      s  specific entropy, kJ/(kg K)
  x  vapour quality, 0..1; x=0 and x=1 with p or t: saturated liquid, vapour
Pairs, in either order: p t, p h, p s, p x, t x.    Example: r717-props p=8 t=20
Models (--model): reference, the default: reference equations of state and
  transport, all phases; classic, the window's: saturation by p (0.5-100 bar)
  or t (-46.51-124.95 degC), superheated vapour by p and t (to 226.85 degC).
Output: phase, p t rho v h s u cp cv w eta lambda x in bar, degC, kg/m3, m3/kg,
  kJ/kg, kJ/(kg K), kJ/kg, kJ/(kg K), kJ/(kg K), m/s, Pa s, W/(m K), -; a table,
  "-" where undefined; with --json one JSON object, null where undefined.
Without NAME=VALUE, states are read from standard input, one per line ("p=8
  t=20"), each giving a line of NAME=VALUE fields or a JSON object; a bad line
  gives "error: ..." ({"error":"..."} with --json) and the run goes on.
cycle: t0, tk, tm (stages=2; default pm = sqrt(p0 pk)) saturation temperatures
  in degC, superheat and subcooling in K, eta 0..1, q0 in kW. Gives the states
  (p t h s x) and cop, q0 power qk kW, w kJ/kg, mass_flow kg/s, suction_volume
  m3/h, pressure_ratio, discharge_t degC, x4, and per stage. No standard input.
Exit status: 0 done; 1 an input line failed; 2 bad arguments, or the state or
  cycle is outside the model's range.
)";
}

} // namespace cli
