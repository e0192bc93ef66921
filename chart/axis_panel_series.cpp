#include "chart/axis_panel.h"
#include "chart/chart_axis.h"
#include "chart/chart_series.h"

#include <algorithm>

namespace {

bool HasPointLabels(const TChartSeries& series)
{
    for (int i = 0; i < series.Count(); ++i)
        if (!series.PointLabel(i).isEmpty())
            return true;
    return false;
}

} // namespace

// A series counts for an axis when (it is active, or no active series is on
// the axis at all) and it has points and it is on the axis.
double TCustomAxisPanel::SeriesExtreme(
    const TCustomChartAxis* axis, bool wantMinimum, bool alongX) const
{
    const bool anyActive = HasActiveSeriesOn(axis);
    bool found = false;
    double result = 0;
    for (TChartSeries* series : SeriesList()) {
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
    for (TCustomChartAxis* axis :
        {static_cast<TCustomChartAxis*>(TopAxis()), static_cast<TCustomChartAxis*>(LeftAxis()),
            static_cast<TCustomChartAxis*>(RightAxis()),
            static_cast<TCustomChartAxis*>(BottomAxis())}) {
        TAxisMargins margins;
        for (TChartSeries* series : SeriesList()) {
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

bool TCustomAxisPanel::HasDateTimeValuesOn(const TCustomChartAxis* axis) const
{
    for (const TChartSeries* series : SeriesList()) {
        if (!series->Active() || !series->IsOnAxis(axis))
            continue;
        if ((axis->IsHorizontal() ? series->XValues() : series->YValues()).DateTime())
            return true;
    }
    return false;
}

// A series' point labels run along the horizontal axis when its Y values are
// the mandatory ones.
bool TCustomAxisPanel::PointLabelsRunAlong(const TCustomChartAxis* axis) const
{
    for (const TChartSeries* series : SeriesList()) {
        if (!series->Active() || !series->IsOnAxis(axis) || series->Count() == 0)
            continue;
        const bool labelsRunHere = series->YMandatory() == axis->IsHorizontal();
        if (labelsRunHere && !series->PointLabel(0).isEmpty())
            return true;
    }
    return false;
}

// The labelled series are the active ones on the axis with a label at some
// point and a visible point; the indices run over all their visible ranges.
std::vector<TAxisPointLabel> TCustomAxisPanel::PointLabelsOn(const TCustomChartAxis* axis)
{
    std::vector<TChartSeries*> labelled;
    int first = -1;
    int last = -1;
    for (TChartSeries* series : SeriesList()) {
        if (!series->Active() || !series->IsOnAxis(axis) || !HasPointLabels(*series))
            continue;
        series->FindVisibleRange();
        if (series->FirstVisible() < 0)
            continue;
        first = labelled.empty() ? series->FirstVisible() : std::min(first, series->FirstVisible());
        last = std::max(last, series->LastVisible());
        labelled.push_back(series);
    }
    std::vector<TAxisPointLabel> labels;
    for (int index = first; index >= 0 && index <= last; ++index) {
        const auto owner
            = std::find_if(labelled.begin(), labelled.end(), [index](const TChartSeries* s) {
                  return index < s->Count() && !s->PointLabel(index).isEmpty();
              });
        if (owner == labelled.end())
            continue;
        const TChartSeries& series = **owner;
        const double value = axis->IsHorizontal() ? series.PointX(index) : series.PointY(index);
        labels.push_back({value, &series, index});
    }
    return labels;
}

QString TCustomAxisPanel::PointLabelText(const TAxisPointLabel& label, bool markText) const
{
    return markText ? label.Series->MarkText(label.Index) : label.Series->PointLabel(label.Index);
}

int TCustomAxisPanel::WidestPointText(bool markText) const
{
    int widest = 0;
    for (const TChartSeries* series : SeriesList()) {
        for (int i = 0; i < series->Count(); ++i) {
            const QString text = markText ? series->MarkText(i) : series->PointLabel(i);
            widest = std::max(widest, MultiLineTextExtent(text).Width);
        }
    }
    return widest;
}
