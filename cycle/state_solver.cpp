#include "cycle/state_solver.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "cycle/message_format.h"
#include "cycle/model_limits.h"
#include "cycle/root_finder.h"
#include "thermo/state_checks.h"

namespace cycle {

namespace {

using thermo::InputPair;
using thermo::PropertyModel;
using thermo::State;
using thermo::StateError;

// The searches along an isobar end when T is known to 1e-6 K (about
// 2e-3 J/kg in h). The classic vapour equation is itself resolved to about
// 1e-5 K: its density search leaves steps near 1e-8 relative in h and s, so
// a finer search buys nothing.
constexpr double kTemperatureTolerance = 1e-6;

// How far T may lie from the saturation temperature, or h or s (relative)
// from the saturated phase's, and still be that saturated phase: the
// round-off of the classic model's saturation curve against its inverse
// (below 1e-10 K and 1e-13 relative).
constexpr double kSaturationSlack = 1e-6; // K
constexpr double kRelativeSaturationSlack = 1e-12;

bool OnSaturation(double value, double saturated)
{
    return std::abs(value - saturated) <= kRelativeSaturationSlack * std::abs(saturated);
}

// Asks the model for the state; a refusal by the classic model is answered
// by fallback(), a refusal by any other model stands.
template <class Fallback>
State AskModel(
    const PropertyModel& model, InputPair pair, double first, double second, Fallback fallback)
{
    try {
        return model.Update(pair, first, second);
    } catch (const StateError&) {
        if (model.Kind() != thermo::ModelKind::Classic)
            throw;
    }
    return fallback();
}

std::string HighestTemperatureText(const PropertyModel& model)
{
    return "above the " + std::string(model.Name()) + " model's highest vapour temperature ("
        + DegC(LimitsOf(model).max_temperature) + ")";
}

// The superheated vapour on the isobar of `saturated` (the saturated vapour)
// whose property(state) equals target, up to the highest vapour temperature;
// property rises with T along the isobar. The states tried by the search are
// kept, so the root's own state is not asked for twice.
template <class Property>
State VapourOnIsobar(const PropertyModel& model, InputPair pair, const State& saturated,
    double target, Property property)
{
    const double p = saturated.p;
    const double T_max = LimitsOf(model).max_temperature;
    const State hottest = model.Update(InputPair::PT, p, T_max);
    if (target > property(hottest)) {
        throw StateError(
            thermo::DescribeInputs(pair, p, target) + ": " + HighestTemperatureText(model));
    }
    std::vector<State> tried;
    const auto residual = [&](double T) {
        tried.push_back(VapourAt(model, p, T));
        return property(tried.back()) - target;
    };
    const std::optional<double> T = FindRoot(residual, saturated.T, property(saturated) - target,
        T_max, property(hottest) - target, kTemperatureTolerance);
    if (!T) {
        throw StateError(thermo::DescribeInputs(pair, p, target) + ": no vapour state of the "
            + std::string(model.Name()) + " model on this isobar");
    }
    for (auto state = tried.rbegin(); state != tried.rend(); ++state) {
        if (state->T == *T)
            return *state;
    }
    return VapourAt(model, p, *T);
}

// The classic model's wet state at p by the lever rule between its
// saturated phases; it has no liquid entropy, so s stays empty.
State Mixture(const State& liquid, const State& vapour, double h)
{
    const double x = (h - *liquid.h) / (*vapour.h - *liquid.h);
    State state;
    state.phase = thermo::Phase::TwoPhase;
    state.p = vapour.p;
    state.T = vapour.T;
    state.h = h;
    state.x = x;
    state.v = *liquid.v + x * (*vapour.v - *liquid.v);
    state.rho = 1 / *state.v;
    return state;
}

State ClassicStateAtPS(const PropertyModel& model, double p, double s)
{
    const State saturated = SaturatedAtP(model, p, 1);
    if (OnSaturation(s, *saturated.s))
        return saturated;
    if (s < *saturated.s) {
        throw StateError(thermo::DescribeInputs(InputPair::PS, p, s)
            + ": below the saturated vapour's entropy; the classic model has no "
              "two-phase or liquid entropy");
    }
    return VapourOnIsobar(
        model, InputPair::PS, saturated, s, [](const State& st) { return *st.s; });
}

State ClassicStateAtPH(const PropertyModel& model, double p, double h)
{
    const State liquid = SaturatedAtP(model, p, 0);
    const State vapour = SaturatedAtP(model, p, 1);
    if (OnSaturation(h, *liquid.h))
        return liquid;
    if (OnSaturation(h, *vapour.h))
        return vapour;
    if (h < *liquid.h) {
        throw StateError(thermo::DescribeInputs(InputPair::PH, p, h)
            + ": below the saturated liquid's enthalpy; the classic model has no "
              "compressed liquid");
    }
    if (h < *vapour.h)
        return Mixture(liquid, vapour, h);
    return VapourOnIsobar(model, InputPair::PH, vapour, h, [](const State& st) { return *st.h; });
}

} // namespace

State SaturatedAtT(const PropertyModel& model, double T, double x)
{
    return model.Update(InputPair::TX, T, x);
}

State SaturatedAtP(const PropertyModel& model, double p, double x)
{
    return model.Update(InputPair::PX, p, x);
}

State VapourAt(const PropertyModel& model, double p, double T)
{
    return AskModel(model, InputPair::PT, p, T, [&] {
        const State saturated = SaturatedAtP(model, p, 1);
        if (std::abs(T - saturated.T) > kSaturationSlack)
            return model.Update(InputPair::PT, p, T);
        return saturated;
    });
}

State LiquidAt(const PropertyModel& model, double p, double T)
{
    const auto saturated_liquid = [&] {
        State liquid = SaturatedAtT(model, T, 0);
        liquid.p = p;
        return liquid;
    };
    const State state = AskModel(model, InputPair::PT, p, T, saturated_liquid);
    // A T within round-off of the saturation temperature at p may be answered
    // with the saturated vapour; the liquid on the line is meant.
    if (state.phase == thermo::Phase::Vapour)
        return saturated_liquid();
    return state;
}

State StateAtPS(const PropertyModel& model, double p, double s)
{
    State state
        = AskModel(model, InputPair::PS, p, s, [&] { return ClassicStateAtPS(model, p, s); });
    if (state.s)
        state.s = s;
    return state;
}

State StateAtPH(const PropertyModel& model, double p, double h)
{
    State state
        = AskModel(model, InputPair::PH, p, h, [&] { return ClassicStateAtPH(model, p, h); });
    state.h = h;
    return state;
}

} // namespace cycle
