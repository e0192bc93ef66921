#include "chart/chart_axis.h"
#include "chart/chart_text.h"
#include "chart/number_format.h"
#include "chart/tick_engine.h"

#include <algorithm>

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
