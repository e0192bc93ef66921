#include "cycle/state_solver.h"

#include <cmath>
#include <optional>
#include <string>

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

// The searches along an isobar end when T is known to 1e-10 K: about
// 3e-7 J/kg in h and 1e-9 J/(kg K) in s for the vapour.
constexpr double kTemperatureTolerance = 1e-10;

// How far T may lie below the saturation temperature, or s below the
// saturated vapour's, and still be the saturated vapour: the round-off of
// the classic model's saturation curve and its inverse.
constexpr double kSaturationSlack = 1e-6;            // K
constexpr double kRelativeEntropySlack = 1e-12;

// Asks the model for the state; a refusal by the classic model is answered
// by fallback(), a refusal by any other model stands.
template <class Fallback>
State AskModel(const PropertyModel& model, InputPair pair, double first, double second,
               Fallback fallback) {
  try {
    return model.Update(pair, first, second);
  } catch (const StateError&) {
    if (model.Kind() != thermo::ModelKind::Classic) throw;
  }
  return fallback();
}

std::string HighestTemperatureText(const PropertyModel& model) {
  return "above the " + std::string(model.Name()) + " model's highest vapour temperature (" +
         DegC(LimitsOf(model).max_temperature) + ")";
}

// The superheated vapour on the isobar p whose property(state) equals
// target, between the saturated vapour and the highest vapour temperature;
// property rises with T along the isobar.
template <class Property>
State VapourOnIsobar(const PropertyModel& model, InputPair pair, double p, double target,
                     Property property) {
  const State saturated = SaturatedAtP(model, p, 1);
  const double T_max = LimitsOf(model).max_temperature;
  const State hottest = model.Update(InputPair::PT, p, T_max);
  if (target > property(hottest)) {
    throw StateError(thermo::DescribeInputs(pair, p, target) + ": " +
                     HighestTemperatureText(model));
  }
  const auto residual = [&](double T) { return property(VapourAt(model, p, T)) - target; };
  const std::optional<double> T = FindRoot(residual, saturated.T, T_max, kTemperatureTolerance);
  if (!T) {
    throw StateError(thermo::DescribeInputs(pair, p, target) +
                     ": no vapour state of the " + std::string(model.Name()) +
                     " model on this isobar");
  }
  return VapourAt(model, p, *T);
}

// The classic model's wet state at p by the lever rule between its
// saturated phases; it has no liquid entropy, so s stays empty.
State Mixture(const State& liquid, const State& vapour, double h) {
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

State ClassicStateAtPS(const PropertyModel& model, double p, double s) {
  const State saturated = SaturatedAtP(model, p, 1);
  if (s < *saturated.s) {
    if (*saturated.s - s <= kRelativeEntropySlack * std::abs(s)) return saturated;
    throw StateError(thermo::DescribeInputs(InputPair::PS, p, s) +
                     ": below the saturated vapour's entropy; the classic model has no "
                     "two-phase or liquid entropy");
  }
  return VapourOnIsobar(model, InputPair::PS, p, s, [](const State& st) { return *st.s; });
}

State ClassicStateAtPH(const PropertyModel& model, double p, double h) {
  const State liquid = SaturatedAtP(model, p, 0);
  const State vapour = SaturatedAtP(model, p, 1);
  if (h < *liquid.h) {
    throw StateError(thermo::DescribeInputs(InputPair::PH, p, h) +
                     ": below the saturated liquid's enthalpy; the classic model has no "
                     "compressed liquid");
  }
  if (h == *liquid.h) return liquid;
  if (h < *vapour.h) return Mixture(liquid, vapour, h);
  if (h == *vapour.h) return vapour;
  return VapourOnIsobar(model, InputPair::PH, p, h, [](const State& st) { return *st.h; });
}

}  // namespace

State SaturatedAtT(const PropertyModel& model, double T, double x) {
  return model.Update(InputPair::TX, T, x);
}

State SaturatedAtP(const PropertyModel& model, double p, double x) {
  return model.Update(InputPair::PX, p, x);
}

State VapourAt(const PropertyModel& model, double p, double T) {
  return AskModel(model, InputPair::PT, p, T, [&] {
    const State saturated = SaturatedAtP(model, p, 1);
    if (std::abs(T - saturated.T) > kSaturationSlack) return model.Update(InputPair::PT, p, T);
    return saturated;
  });
}

State LiquidAt(const PropertyModel& model, double p, double T) {
  const auto saturated_liquid = [&] {
    State liquid = SaturatedAtT(model, T, 0);
    liquid.p = p;
    return liquid;
  };
  const State state = AskModel(model, InputPair::PT, p, T, saturated_liquid);
  // A T within round-off of the saturation temperature at p may be answered
  // with the saturated vapour; the liquid on the line is meant.
  if (state.phase == thermo::Phase::Vapour) return saturated_liquid();
  return state;
}

State StateAtPS(const PropertyModel& model, double p, double s) {
  return AskModel(model, InputPair::PS, p, s, [&] { return ClassicStateAtPS(model, p, s); });
}

State StateAtPH(const PropertyModel& model, double p, double h) {
  return AskModel(model, InputPair::PH, p, h, [&] { return ClassicStateAtPH(model, p, h); });
}

}  // namespace cycle
