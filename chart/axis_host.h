#pragma once
#include <QString>

#include <vector>

class TChartSeries;
class TCustomChartAxis;
class TCustomChartPanel;

// A point label a series offers along an axis: the point's value along the
// axis and the point it belongs to.
struct TAxisPointLabel {
    double Value = 0;
    const TChartSeries* Series = nullptr;
    int Index = 0;
};

// What an axis asks of the chart it belongs to: the panel it draws on, and
// what the chart's series hold along the axis (range, point labels, date
// values). The chart implements it, so that the axis needs no series.
class TAxisHost {
public:
    virtual TCustomChartPanel& Panel() = 0;
    // The smallest or largest X or Y value of the series counted for an axis.
    virtual double SeriesExtreme(
        const TCustomChartAxis* axis, bool wantMinimum, bool alongX) const = 0;
    virtual bool HasActiveSeriesOn(const TCustomChartAxis* axis) const = 0;
    virtual bool HasDateTimeValuesOn(const TCustomChartAxis* axis) const = 0;
    // Some active series on the axis has a label at its first point and its
    // labels run along this axis.
    virtual bool PointLabelsRunAlong(const TCustomChartAxis* axis) const = 0;
    // The labelled points on the axis over the visible indices, in index
    // order; at each index the first series with a label there.
    virtual std::vector<TAxisPointLabel> PointLabelsOn(const TCustomChartAxis* axis) = 0;
    // The label or (markText) the mark text of a point.
    virtual QString PointLabelText(const TAxisPointLabel& label, bool markText) const = 0;
    // The widest point label or mark text of all series in the current font.
    virtual int WidestPointText(bool markText) const = 0;
    virtual int WallSizeFor(const TCustomChartAxis* axis) const = 0;
    // The wall beside the axis that crosses this one at its near end.
    virtual int CrossWallSize(const TCustomChartAxis* axis) const = 0;

protected:
    ~TAxisHost() = default;
};
