#pragma once
// Units shared by the model, the diagram and the window.

inline constexpr double kPascalPerBar = 100000.0;  // Pa per bar
inline constexpr double kKelvinOffset = 273.15;    // K at 0 degC
