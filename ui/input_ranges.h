#pragma once
// The admissible ranges of the four inputs on each property model.
#include "thermo/property_model.h"

struct InputRanges {
    double saturationPressureMin;    // bar, inclusive
    double saturationPressureMax;    // bar, inclusive
    double saturationTemperatureMin; // degC, inclusive
    double saturationTemperatureMax; // degC, inclusive
    double vaporPressureMin;         // bar, inclusive
    double vaporPressureMax;         // bar, inclusive
    double vaporTemperatureMin;      // degC, inclusive
    double vaporTemperatureMax;      // degC, inclusive
    // The classic model has vapour alone: each vapour input is bounded by
    // the saturation line at the other. The reference model takes any
    // single-phase state, liquid and supercritical included.
    bool vaporBoundBySaturation;
};

// Classic: 0.5 bar is the saturation pressure at about -46.5 degC and
// 100 bar the one at about 125 degC; 226.85 degC is 500 K. Reference: the
// saturation line from the triple point to the critical point, and the
// equation's range for single phase, down to 0.001 bar.
const InputRanges& RangesOf(thermo::ModelKind kind);
