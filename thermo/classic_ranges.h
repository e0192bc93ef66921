#pragma once
// The states the classic model is used for: the window's admissible inputs,
// so that the window and the command line give the same states. Temperatures
// in K, pressures in Pa. A temperature given in degC becomes t + kKelvinOffset,
// the same sum every caller forms, so an edge typed in degC lands exactly on
// its bound.
#include "model/units.h"

namespace thermo::classic {

// Saturation pressure at about -46.5 degC: the bottom of the window's chart
// and of its saturation inputs.
inline constexpr double kMinPressure = 0.5 * kPascalPerBar;
// Saturation pressure at about 125 degC. The model's curve and its liquid
// correlations end at 405.55 K (about 114 bar) and are invalid above it; the
// margin keeps every accepted state clear of that end.
inline constexpr double kMaxPressure = 100 * kPascalPerBar;

// The saturation temperatures of the two pressure bounds, to 0.01 K inside
// them, so that a temperature in range gives a pressure in range.
inline constexpr double kMinTemperature = -46.51 + kKelvinOffset;
inline constexpr double kMaxSaturationTemperature = 124.95 + kKelvinOffset;

// 500 K: the highest temperature of the window's vapour input, the upper end
// of the vapour equation's use.
inline constexpr double kMaxVapourTemperature = 226.85 + kKelvinOffset;

} // namespace thermo::classic
