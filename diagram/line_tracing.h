#pragma once
// A line of the diagram traced along pressure: its point at each pressure of
// a log-spaced grid, clipped to a box, the two ends refined to where the
// line leaves its region or the box, and a point along it for its label.
#include <functional>
#include <optional>
#include <vector>

#include "diagram/reference_diagram.h"

// The enthalpy [kJ/kg] of the line's point at p [bar], or empty where the
// line has no point (a state the model refuses or does not cover).
using EnthalpyAtPressure = std::function<std::optional<double>(double p)>;

struct TracedLine {
    std::vector<double> h; // kJ/kg
    std::vector<double> p; // bar, ascending
};

// n >= 2 pressures from p_min to p_max [bar] (both exact), equal steps in
// log p.
std::vector<double> LogPressureGrid(double p_min, double p_max, int n);

// The points of the grid that exist and lie in the box. Before the first and
// after the last of them, the end is moved towards the neighbouring grid
// pressure (where the line has no point) by bisection in log p, to within
// 1/64 of a grid step of the edge. A line that spans so few grid pressures
// that it has fewer than min_points points is traced again on min_points
// log-spaced pressures between its ends. Points missing between the ends are
// left out.
TracedLine TraceLine(const EnthalpyAtPressure& at, const DiagramExtent& box,
    const std::vector<double>& grid, int min_points);

struct LinePoint {
    double h; // kJ/kg
    double p; // bar
};

// The point at `fraction` (0..1) of the line's length, measured on the chart
// with both axes scaled to the box (h linear, p logarithmic). The line has at
// least two points.
LinePoint PointAlong(const TracedLine& line, const DiagramExtent& box, double fraction);
