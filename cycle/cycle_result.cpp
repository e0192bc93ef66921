#include "cycle/cycle_result.h"

#include <stdexcept>

namespace cycle {

const CycleState& CycleResult::State(std::string_view number) const
{
    for (const CycleState& state : states) {
        if (state.number == number)
            return state;
    }
    throw std::out_of_range("the cycle has no state " + std::string(number));
}

CycleState MakeCycleState(
    const std::string& number, const std::string& label, const thermo::State& state)
{
    CycleState out;
    out.number = number;
    out.label = label;
    out.phase = state.phase;
    out.p = state.p;
    out.T = state.T;
    out.h = state.h.value_or(0);
    out.s = state.s;
    out.v = state.v;
    out.x = state.x;
    return out;
}

} // namespace cycle
