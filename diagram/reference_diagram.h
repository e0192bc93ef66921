#pragma once
// The diagram's seventeen curves on either property model, and the region
// they span. The classic model's curves are DiagramCurves() as they stand;
// the reference model's are the same curves (kDiagramCurveNames) on the same
// saturation grid and isotherm pressures, computed through the state
// interface. Every point is (specific enthalpy [kJ/kg], pressure [bar]).
#include <vector>

#include "diagram/diagram_points.h"
#include "thermo/property_model.h"

// The classic model: DiagramCurves(). The reference model: the saturation
// grid p = 0.995 i + 0.5 bar below the critical pressure, with the critical
// point as the last point of the bubble line and of the upper dew piece; the
// dew line split at the grid point of the highest saturated-vapour enthalpy,
// which both pieces take; the isotherms on the classic pressures. A point
// the model refuses is left out of its curve.
std::vector<DiagramCurve> DiagramCurves(thermo::ModelKind kind);

// The box of the chart's data for one model: pressures from 0.5 to 100 bar,
// enthalpies from the lowest to the highest of the model's curves.
struct DiagramExtent {
    double h_min; // kJ/kg
    double h_max; // kJ/kg
    double p_min; // bar
    double p_max; // bar
};

// Computed from DiagramCurves(kind) on the first call for each model, then
// kept for the life of the program.
const DiagramExtent& DiagramExtentOf(thermo::ModelKind kind);
