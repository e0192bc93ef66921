#pragma once
// Lines of constant entropy, specific volume and vapour quality on the
// pressure-enthalpy diagram, as plain data for either property model. Every
// point is (specific enthalpy [kJ/kg], pressure [bar]), in ascending
// pressure, inside the model's DiagramExtentOf box, so that showing the
// lines never widens the chart's axes.
//
// The classic model gives quality lines inside its dome (p up to 100 bar)
// and isentropes and isochores in the superheated vapour from the saturated
// vapour line up to 226.85 degC; the reference model gives all three over
// the liquid, the dome and the vapour.
#include <vector>

#include "thermo/property_model.h"

enum class LineFamily { Isentrope, Isochore, Quality };

struct PropertyLine {
    LineFamily family;
    // s [kJ/(kg K)] on the model's own entropy basis, v [m3/kg] or x [-].
    double value;
    std::vector<double> h; // kJ/kg
    std::vector<double> p; // bar
    // The point on the line where its label goes.
    double label_h; // kJ/kg
    double label_p; // bar
};

// The round values of a family on a model, in ascending order: isentropes
// every 0.5 kJ/(kg K) on the classic model (its vapour spans about 6.9 to
// 11.1 kJ/(kg K)) and every 1 kJ/(kg K) on the reference model (its IIR
// basis spans about 0.2 to 8.1 over liquid, dome and vapour); isochores on
// the 1-2-5 sequence from 0.005 to 2 m3/kg; qualities 0.1 to 0.9.
std::vector<double> LineValues(thermo::ModelKind kind, LineFamily family);

// The lines of a family with at least two points in the box, in the order of
// LineValues. A point the model refuses is left out; a line the model has no
// point of in the box is left out. Each line takes the pressures of a log
// grid of 61 from 0.5 to 100 bar that lie in its span, at least 40, with its
// ends refined to the edge of its region or of the box. Labels of
// neighbouring lines sit at 30, 50 and 70 % of their length in turn.
std::vector<PropertyLine> PropertyLines(thermo::ModelKind kind, LineFamily family);
