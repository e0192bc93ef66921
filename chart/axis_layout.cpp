#include "chart/axis_side.h"
#include "chart/chart_axis.h"
#include "chart/chart_text.h"

#include <algorithm>
#include <cmath>

namespace {

// A text takes one line height across its axis when its lines run along the
// axis (level on a horizontal axis, upright on a vertical one).
bool RunsAlongAxis(bool horizontal, int angle)
{
    return horizontal ? IsLevel(angle) : IsUpright(angle);
}

} // namespace

// Title, labels and ticks are stacked outward from the plot: the title at
// the rectangle's old edge, the labels inside it, the ticks next to the
// plot. Positions not reserved this time sit at the old edge, so that no
// shift of an earlier paint carries over.
void TCustomChartAxis::ReserveAxisSpace(TRect& rect, bool inflate)
{
    if (fDepth)
        return;
    const AxisSide side = SideOf(*this);
    if (!inflate) {
        fAxisLinePos = ShiftByPositionPercent(EdgeOf(rect, side), rect);
        fLabelsPos = Outward(fAxisLinePos, side, TickSize());
        fTitlePos = Outward(fLabelsPos, side, fLabels ? LabelsRoom() : 0);
        return;
    }
    fTitlePos = fLabelsPos = EdgeOf(rect, side);
    if (!fTitle.Caption().isEmpty()) {
        ShrinkSide(rect, side, TitleRoom());
        fTitlePos = EdgeOf(rect, side);
    }
    if (fLabels) {
        ShrinkSide(rect, side, LabelsRoom());
        fLabelsPos = EdgeOf(rect, side);
    }
    const int ticks = SaturatePixel(
        static_cast<long long>(TickSize()) + (fHost ? fHost->WallSizeFor(this) : 0));
    if (ticks > 0)
        ShrinkSide(rect, side, ticks);
    fTitlePos = ShiftByPositionPercent(fTitlePos, rect);
    fLabelsPos = ShiftByPositionPercent(fLabelsPos, rect);
}

// d = round(PositionPercent% of the rectangle's extent across the axis); a
// positive percentage moves into the plot, a negative one outward.
int TCustomChartAxis::ShiftByPositionPercent(int coordinate, const TRect& rect) const
{
    if (fPositionPercent == 0)
        return coordinate;
    const int extent = fHorizontal ? rect.Height() : rect.Width();
    const int d = RoundHalfEven(fPositionPercent * 0.01 * extent);
    return Outward(coordinate, SideOf(*this), -static_cast<long long>(d));
}

// The axis pen's width and the outer tick length, or the minor tick length
// when that is longer.
int TCustomChartAxis::TickSize() const
{
    const long long line = fAxisPen.Visible() ? fAxisPen.Width() : 0;
    int size = SaturatePixel(line + (fTicksPen.Visible() ? fTickLength : 0));
    if (fMinorTicksPen.Visible())
        size = std::max(size, fMinorTickLength);
    return size;
}

int TCustomChartAxis::TitleRoom()
{
    if (fTitleSize != 0 || !fHost)
        return fTitleSize;
    Panel().ApplyFont(fTitle.Font());
    TChartCanvas3D* canvas = Panel().Canvas();
    if (RunsAlongAxis(fHorizontal, fTitle.Angle()))
        return canvas->LineHeight();
    return canvas->MeasureTextWidth(fTitle.Caption());
}

// Multi-line labels lying along the axis still take one line height.
int TCustomChartAxis::LabelsRoom()
{
    if (fLabelsSize != 0 || !fHost)
        return fLabelsSize;
    Panel().ApplyFont(fLabelsFont);
    if (RunsAlongAxis(fHorizontal, fLabelsAngle))
        return Panel().Canvas()->LineHeight();
    switch (ResolveLabelStyle()) {
    case talValue:
        return WidestValueLabel();
    case talMark:
        return fHost->WidestPointText(true);
    case talText:
        return fHost->WidestPointText(false);
    default:
        return 0;
    }
}

// The wider label of the two ends (rounded to the label step when the first
// label is rounded) plus one blank. During the layout the step still sees
// the pixel length of the previous paint, 0 before the first one, which
// gives the step 1e-12 and so in effect the unrounded ends.
int TCustomChartAxis::WidestValueLabel()
{
    double low = fScale.Min();
    double high = fScale.Max();
    if (fRoundFirstLabel) {
        const double step = ComputeLabelStep();
        low = step * std::trunc(fScale.Min() / step);
        high = step * std::trunc(fScale.Max() / step);
    }
    const int widest = std::max(Panel().MultiLineTextExtent(FormatAxisLabel(high)).Width,
        Panel().MultiLineTextExtent(FormatAxisLabel(low)).Width);
    return widest + Panel().Canvas()->MeasureTextWidth(QStringLiteral(" "));
}
