#include "cli/help_text.h"

namespace cli {

std::string_view HelpText() {
  return R"(Usage: r717-props [--model classic|reference] [--json] NAME=VALUE NAME=VALUE
       r717-props [--model classic|reference] [--json] < states
Properties of ammonia (R717) at the state given by two values:
  p  pressure, bar (absolute)      t  temperature, degC
  h  specific enthalpy, kJ/kg      s  specific entropy, kJ/(kg K)
  x  vapour quality, 0..1; x=0 and x=1 with p or t: saturated liquid, vapour
Pairs, in either order: p t, p h, p s, p x, t x.    Example: r717-props p=8 t=20
Models (--model):
  reference  the default: reference equations of state and transport;
             liquid, vapour, two-phase and supercritical states
  classic    the window's model: saturation by p (0.5-100 bar) or t
             (-46.51-124.95 degC), superheated vapour by p and t (to 226.85 degC)
Output: phase, p t rho v h s u cp cv w eta lambda x in bar, degC, kg/m3, m3/kg,
  kJ/kg, kJ/(kg K), kJ/kg, kJ/(kg K), kJ/(kg K), m/s, Pa s, W/(m K), -; a table,
  "-" where undefined; with --json one JSON object, null where undefined.
Without NAME=VALUE arguments, states are read from standard input, one per
  line ("p=8 t=20"; blank lines skipped), and each gives one line: the same
  quantities as NAME=VALUE fields, or a JSON object with --json. A bad line
  gives "error: ..." ({"error": "..."} with --json) and the run goes on.
Exit status: 0 done; 1 an input line failed; 2 bad arguments, or the state
  is outside the model's range.
)";
}

}  // namespace cli
