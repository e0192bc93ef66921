#pragma once

class TChartLegend;
class TChartSeries;
class TCustomAxisPanel;
class TCustomChartAxis;
class TCustomChartPanel;

// What a series sees of the chart it is on: the panel it draws on, the
// chart's series list, the axes it maps through, the clip switch and the
// legend its marks may take their text style from. The chart implements it.
class TSeriesHost {
public:
    // The chart itself, as the series' parent.
    virtual TCustomAxisPanel* AxisPanel() = 0;
    virtual TCustomChartPanel& Panel() = 0;
    virtual void AddSeries(TChartSeries* series) = 0;
    virtual void RemoveSeries(TChartSeries* series) = 0;
    // The bottom (top with farSide) or left (right with farSide) axis.
    virtual TCustomChartAxis* AxisOnSide(bool horizontal, bool farSide) const = 0;
    virtual bool ClipPoints() const = 0;
    // The legend, when the chart has one.
    virtual const TChartLegend* MarksLegend() const = 0;

protected:
    ~TSeriesHost() = default;
};
