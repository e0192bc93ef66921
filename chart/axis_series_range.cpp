#include "chart/axis_panel.h"
#include "chart/chart_axis.h"
#include "chart/chart_series.h"

#include <algorithm>

// A series counts for an axis when (it is active, or no active series is on
// the axis at all) and it has points and it is on the axis.
double TCustomAxisPanel::SeriesExtreme(const TCustomChartAxis* axis, bool wantMinimum, bool alongX) const
{
    const bool anyActive = HasActiveSeriesOn(axis);
    bool found = false;
    double result = 0;
    for (TChartSeries* series : fSeries) {
        if ((!series->Active() && anyActive) || series->Count() == 0 || !series->IsOnAxis(axis))
            continue;
        double value;
        if (alongX)
            value = wantMinimum ? series->LowestX() : series->HighestX();
        else
            value = wantMinimum ? series->LowestY() : series->HighestY();
        if (!found || (wantMinimum ? value < result : value > result))
            result = value;
        found = true;
    }
    return result;
}

// For the top, left, right and bottom axes: the largest pixel margins asked
// by the active series on the axis, at the automatic ends only.
void TCustomAxisPanel::ApplySeriesMargins()
{
    for (TCustomChartAxis* axis : {static_cast<TCustomChartAxis*>(fTopAxis), static_cast<TCustomChartAxis*>(fLeftAxis),
                                   static_cast<TCustomChartAxis*>(fRightAxis),
                                   static_cast<TCustomChartAxis*>(fBottomAxis)}) {
        TAxisMargins margins;
        for (TChartSeries* series : fSeries) {
            if (!series->Active() || !series->IsOnAxis(axis))
                continue;
            int a = 0;
            int b = 0;
            if (axis->IsHorizontal()) {
                series->HorizontalMargins(a, b);
                if (axis->AutomaticMinimum())
                    margins.Left = std::max(margins.Left, a);
                if (axis->AutomaticMaximum())
                    margins.Right = std::max(margins.Right, b);
            } else {
                series->VerticalMargins(a, b);
                if (axis->AutomaticMaximum())
                    margins.Top = std::max(margins.Top, a);
                if (axis->AutomaticMinimum())
                    margins.Bottom = std::max(margins.Bottom, b);
            }
        }
        axis->ApplyMarginsToScale(margins);
    }
}
