#include "thermo/reference_model.h"

#include <stdexcept>

#include "reference/reference_state.h"
#include "thermo/state_checks.h"

namespace thermo {

namespace {

Phase PhaseOf(reference::Phase phase)
{
    switch (phase) {
    case reference::Phase::Liquid:
        return Phase::Liquid;
    case reference::Phase::Vapour:
        return Phase::Vapour;
    case reference::Phase::TwoPhase:
        return Phase::TwoPhase;
    case reference::Phase::Supercritical:
        return Phase::Supercritical;
    }
    return Phase::Vapour;
}

reference::State Compute(InputPair pair, double first, double second)
{
    switch (pair) {
    case InputPair::PT:
        return reference::StateTP(second, first);
    case InputPair::PH:
        return reference::StatePH(first, second);
    case InputPair::PS:
        return reference::StatePS(first, second);
    case InputPair::PX:
        return reference::StatePX(first, second);
    case InputPair::TX:
        return reference::StateTX(first, second);
    }
    throw StateError(DescribeInputs(pair, first, second) + ": unknown input pair");
}

// Inside the dome rho is the mixture's density and v its specific volume.
State Converted(const reference::State& in)
{
    State out;
    out.phase = PhaseOf(in.phase);
    out.T = in.T;
    out.p = in.p;
    out.rho = in.rho;
    out.v = 1 / in.rho;
    out.h = in.h;
    out.s = in.s;
    out.u = in.u;
    out.cp = in.cp;
    out.cv = in.cv;
    out.w = in.w;
    out.eta = in.eta;
    out.lambda = in.lambda;
    out.x = in.x;
    return out;
}

} // namespace

State ReferenceModel::Update(InputPair pair, double first, double second) const
{
    RequireFiniteInputs(pair, first, second);
    State state;
    try {
        state = Converted(Compute(pair, first, second));
    } catch (const reference::StateError& error) {
        throw StateError(error.what());
    } catch (const std::logic_error& error) {
        // A correlation refusing an argument from inside the equations (the
        // transport correlations raise std::domain_error) is still this state's
        // failure.
        throw StateError(DescribeInputs(pair, first, second) + ": " + error.what());
    } catch (const std::runtime_error& error) {
        throw StateError(DescribeInputs(pair, first, second) + ": " + error.what());
    }
    RequireFiniteState(state, pair, first, second);
    return state;
}

} // namespace thermo
