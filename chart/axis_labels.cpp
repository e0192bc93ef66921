#include "chart/axis_side.h"
#include "chart/chart_axis.h"
#include "chart/chart_text.h"
#include "chart/number_format.h"
#include "chart/tick_engine.h"

#include <algorithm>
#include <optional>

// Label size along the axis: widths on a horizontal axis, heights on a
// vertical one, of the labels of both scale ends in LabelsFont.
double TCustomChartAxis::ComputeLabelStep()
{
    int size = 0;
    if (fHost) {
        Panel().ApplyFont(fLabelsFont);
        size = fHorizontal ? std::max(LabelWidth(fScale.Min()), LabelWidth(fScale.Max()))
                           : std::max(LabelHeight(fScale.Min()), LabelHeight(fScale.Max()));
    }
    const int n = LabelCountLimit(fScale.PixelLength(), size, fLabelsSeparation);
    return LabelStepFor(fScale.Range(), n, fIncrement, fLabelsSeparation);
}

// The widest line, or the height of all lines for labels turned upright.
int TCustomChartAxis::LabelWidth(double value)
{
    const TTextExtent extent = Panel().MultiLineTextExtent(FormatAxisLabel(value));
    if (IsUpright(fLabelsAngle))
        return Panel().Canvas()->LineHeight() * extent.Lines;
    return extent.Width;
}

// The height of all lines, or the widest line for labels turned upright.
int TCustomChartAxis::LabelHeight(double value)
{
    const TTextExtent extent = Panel().MultiLineTextExtent(FormatAxisLabel(value));
    if (IsLevel(fLabelsAngle))
        return Panel().Canvas()->LineHeight() * extent.Lines;
    return extent.Width;
}

// Multi-line labels break at every blank.
QString TCustomChartAxis::FormatAxisLabel(double value) const
{
    QString text = FormatFloat(fAxisValuesFormat, value);
    if (fLabelsMultiLine)
        text.replace(QLatin1Char(' '), QChar(LineSeparator));
    return text;
}

// talAuto follows the series on the axis: none without series, the series'
// point labels along the axis their labels run on, otherwise the values.
TAxisLabelStyle TCustomChartAxis::ResolveLabelStyle() const
{
    if (fLabelStyle != talAuto)
        return fLabelStyle;
    if (fDepth)
        return talValue;
    if (!fHost || !fHost->HasActiveSeriesOn(this))
        return talNone;
    return fHost->PointLabelsRunAlong(this) ? talText : talValue;
}

void TCustomChartAxis::AddTick(int pixel)
{
    if (fTicks.size() < static_cast<std::size_t>(MaxTicks))
        fTicks.push_back(pixel);
}

void TCustomChartAxis::EmitValueLabel(double value)
{
    const int p = ValueToPixel(value);
    if (!fLabelsOnAxis && !(fScale.PixelStart() < p && p < fScale.PixelEnd()))
        return;
    if (!fTickOnLabelsOnly)
        AddTick(p);
    if (!fLabels)
        return;
    if (fTickOnLabelsOnly)
        AddTick(p);
    DrawLabelText(p, FormatAxisLabel(value));
}

void TCustomChartAxis::DrawLinearLabels(double step)
{
    for (const double v : LinearLabelValues(fScale.Min(), fScale.Max(), step, fRoundFirstLabel))
        EmitValueLabel(v);
}

// The replaced low end stays in force for the rest of the paint, so the
// series drawn after the axes map with it too.
void TCustomChartAxis::DrawLogarithmicLabels()
{
    if (fScale.Min() == fScale.Max())
        return;
    if (fScale.Min() <= 0)
        SetScaleEnds(LogarithmicLabelFloor(fScale.Min()), fScale.Max());
    for (const double v : LogarithmicLabelValues(fScale.Min(), fScale.Max(), fLogarithmicBase))
        EmitValueLabel(v);
}

namespace {

// The pixels a series label claims along its axis, Low to High (exclusive).
struct LabelSpan {
    int Low = 0;
    int High = 0;
    bool Overlaps(const LabelSpan& other) const { return Low < other.High && other.Low < High; }
};

// Its size plus separation x 2 percent of the size (truncated), half on each
// side of its pixel.
LabelSpan SpanAround(int pixel, int size, int separation)
{
    const long long room = size + static_cast<long long>(size) * separation * 2 / 100;
    const long long low = pixel - room / 2;
    return {SaturatePixel(low), SaturatePixel(low + room)};
}

} // namespace

// Series labels are the chart's labelled points in index order. With a
// separation a label is drawn only clear of the last one drawn; with none,
// every label is drawn.
void TCustomChartAxis::DrawSeriesLabels(TAxisLabelStyle style)
{
    std::optional<LabelSpan> previous;
    for (const TAxisPointLabel& label : fHost->PointLabelsOn(this)) {
        const double value = label.Value;
        if (value < fScale.Min() || value > fScale.Max())
            continue;
        const int p = ValueToPixel(value);
        const QString text = fHost->PointLabelText(label, style == talMark);
        if (!fTickOnLabelsOnly)
            AddTick(p);
        if (!fLabels)
            continue;
        if (fLabelsSeparation != 0) {
            const TTextExtent extent = Panel().MultiLineTextExtent(text);
            const bool byWidth = fHorizontal && !IsUpright(fLabelsAngle);
            const int size = byWidth ? extent.Width : Panel().Canvas()->LineHeight() * extent.Lines;
            const LabelSpan span = SpanAround(p, size, fLabelsSeparation);
            if (previous && span.Overlaps(*previous))
                continue;
            previous = span;
        }
        if (fTickOnLabelsOnly)
            AddTick(p);
        DrawLabelText(p, text);
    }
}
