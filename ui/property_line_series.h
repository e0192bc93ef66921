#pragma once
// Lines of constant entropy, specific volume and vapour quality on the
// chart: ordinary line series, each family in a colour and line style of
// its own, drawn under the state marks, and a label with each line's value
// where it stays readable. With every family off the chart holds exactly
// the series it had before.
#include "thermo/property_model.h"

#include <vector>

class TChart;
class TChartSeries;

struct LineFamilies {
    bool isentropes = false;
    bool isochores = false;
    bool quality = false;

    bool Any() const { return isentropes || isochores || quality; }
};

class PropertyLineSeries {
public:
    // The lines go into chart's list just before firstMark, the first of
    // the series that mark the states.
    PropertyLineSeries(TChart& chart, TChartSeries* firstMark);

    // Shows the families switched on, on the model, replacing what was shown.
    void Show(thermo::ModelKind kind, const LineFamilies& families);

    // The series added for the lines and their labels, in drawing order.
    const std::vector<TChartSeries*>& Added() const { return added_; }

private:
    void RemoveAll();

    TChart& chart_;
    TChartSeries* firstMark_;
    std::vector<TChartSeries*> added_; // owned by the chart while attached
};
