#pragma once
// Units and constants shared by the model, the diagram and the window.

inline constexpr double kPascalPerBar = 100000.0; // Pa per bar, exact in every precision
inline constexpr double kKelvinOffset = 273.15;   // K at 0 degC, the double nearest to it

// The critical temperature of the classic correlations [K], whatever other
// data sets give. In extended precision, as they compute with it: the double
// nearest to 405.55 is another number.
inline constexpr long double kClassicCriticalTemperature = 405.55L;
