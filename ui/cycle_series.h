#pragma once
// The refrigeration cycle drawn on a p-h chart: enthalpy [kJ/kg] along the
// bottom axis, pressure [bar] along the left one.
#include "cycle/cycle_result.h"

class TChart;
class TLineSeries;
class TPointSeries;

// The cycle as a closed line in a colour of its own (dark orange, 2 px):
// each compression along its compressor's path, the isobars and throttlings
// straight. Every state of the plant gets a small marker with its number;
// the isentropic end points ("2s", "4s") are left out, since no refrigerant
// passes them.
//
// The series belong to the chart; this object only keeps their addresses and
// must not outlive the chart.
class CycleSeries {
public:
    // Adds the two series, empty, on top of the chart's others.
    explicit CycleSeries(TChart& chart);

    // Replaces the drawn cycle by this one.
    void Show(const cycle::CycleResult& result);
    // Leaves the series empty.
    void Clear();

    const TLineSeries& Line() const { return *line_; }
    const TPointSeries& States() const { return *states_; }

private:
    TLineSeries* line_;
    TPointSeries* states_;
};
