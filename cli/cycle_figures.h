#pragma once
// A computed cycle as r717-props shows it, in its output units: the states'
// p [bar], t [degC], h [kJ/kg], s [kJ/(kg K)] and x [-], and the figures of
// the plant and, for two stages, of each compressor.
//
// Plant figures, by name: cop [-]; q0, the capacity, power and qk, the heat
// rejected [kW]; mass_flow through the evaporator [kg/s]; suction_volume of
// the (low-stage) compressor [m3/h]; q0_specific, w (compression work of all
// stages) and qk_specific per kg through the evaporator [kJ/kg];
// pressure_ratio pk/p0 [-]; discharge_t of the last stage [degC]; x4, the
// quality at the evaporator inlet [-]; for two stages pm [bar] and tm [degC]
// of the intermediate level. Compressor figures: mass_flow, power,
// discharge_t, pressure_ratio, suction_volume in the same units.
#include <array>
#include <string_view>
#include <vector>

#include "cli/shown_state.h"
#include "cycle/cycle_result.h"

namespace cli {

inline constexpr std::size_t kShownCycleQuantityCount = 5;

struct ShownCycleState {
    std::string_view number;
    std::string_view label;
    // p, t, h, s, x; empty where the model has no value.
    std::array<ShownQuantity, kShownCycleQuantityCount> quantities;
};

std::vector<ShownCycleState> ShownCycleStates(const cycle::CycleResult& result);

// The plant's figures in the order above; a non-finite one is empty.
std::vector<ShownQuantity> PlantFigures(const cycle::CycleResult& result);

inline constexpr std::size_t kCompressorFigureCount = 5;

std::array<ShownQuantity, kCompressorFigureCount> ShownCompressorFigures(
    const cycle::Compressor& compressor);

// The names of the two stages' compressors, in the order of the result's.
inline constexpr std::array<std::string_view, 2> kStageKeys = {"low_stage", "high_stage"};

} // namespace cli
