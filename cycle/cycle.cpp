#include "cycle/cycle.h"

#include <cmath>
#include <initializer_list>

#include "cycle/input_checks.h"
#include "cycle/stages.h"

namespace cycle {

namespace {

// The models give finite states; a zero refrigerating effect or a zero
// enthalpy rise would still divide by zero, and the result must say so
// rather than carry an infinity.
void RequireFiniteFigures(const CycleResult& r)
{
    bool finite = r.q0 > 0 && r.w > 0;
    for (double figure : {r.q0, r.w, r.qk, r.cop, r.power, r.heat_rejected})
        finite = finite && std::isfinite(figure);
    if (!finite)
        throw CycleError("the cycle has no finite figures at these inputs");
}

} // namespace

CycleResult ComputeCycle(const thermo::PropertyModel& model, const CycleInputs& inputs)
{
    CheckInputs(model, inputs);
    CycleResult result
        = inputs.stages == 2 ? ComputeTwoStage(model, inputs) : ComputeSingleStage(model, inputs);
    RequireFiniteFigures(result);
    return result;
}

} // namespace cycle
