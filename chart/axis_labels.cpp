#include "chart/axis_labels.h"

#include "chart/axis_panel.h"
#include "chart/axis_side.h"
#include "chart/chart_axis.h"
#include "chart/chart_series.h"
#include "chart/number_format.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// |range / step| at or above this is not counted but taken as too many.
constexpr double CountLimit = 2147483647.0;

// Relative slack below the scale's low end, so that a label that lands on
// ScaleMin after repeated subtraction of the step is still drawn.
constexpr double LowEndSlack = 1e-12;
constexpr double LowEndDivisor = 1.000000000001;

bool IsRightAngle90(int angle)
{
    return angle == 90 || angle == 270;
}

bool IsRightAngle0(int angle)
{
    return angle == 0 || angle == 180;
}

// base^k, negative exponents by reciprocal.
double IntegerPower(int base, int k)
{
    double power = 1;
    for (int i = 0; i < std::abs(k); ++i)
        power *= base;
    return k < 0 ? 1 / power : power;
}

} // namespace

int LabelCountLimit(int pixelLength, int labelSize, int separation)
{
    if (labelSize <= 0)
        return 1;
    const double gap = separation > 0 ? RoundHalfEven(separation * 0.01 * labelSize) : 0;
    return RoundHalfEven(pixelLength / (labelSize + gap));
}

double LabelStepFor(double range, int maxLabels, double increment, int separation)
{
    if (maxLabels < 1)
        return 1e-12;
    double step = increment > 0 ? increment : (std::fabs(range) >= 1 ? 1.0 : 1e-12);
    // A range that is not a finite number has no count to fit; its labels are
    // refused later by the label count limit.
    if (separation > 0 && std::isfinite(range)) {
        for (;;) {
            const double q = range / step;
            if (std::fabs(q) < CountLimit && RoundHalfEven(q) <= maxLabels)
                break;
            const double next = TCustomChartAxis::NextLabelStep(step);
            if (!(next > step))
                break;
            step = next;
        }
    }
    return std::max(step, 1e-12);
}

std::vector<double> LinearLabelValues(double scaleMin, double scaleMax, double step, bool roundFirst)
{
    std::vector<double> values;
    if (!(step > 0) || !std::isfinite(step))
        return values;
    if (!(std::fabs((scaleMax - scaleMin) / step) < MaxLinearLabels))
        return values;
    double v = scaleMin == scaleMax || !roundFirst ? scaleMax : step * std::trunc(scaleMax / step);
    // A step below the spacing of doubles at v cannot move v; such a scale
    // gets the one label it can show instead of an endless walk.
    while (v > scaleMax) {
        if (!(v - step < v)) {
            v = scaleMax;
            break;
        }
        v -= step;
    }
    const double low = (scaleMin - LowEndSlack) / LowEndDivisor;
    while (v >= low && values.size() < MaxLinearLabels) {
        values.push_back(v);
        if (!(v - step < v))
            break;
        v -= step;
    }
    return values;
}

double LogarithmicLabelFloor(double scaleMin)
{
    if (scaleMin == 0)
        return 0.1;
    return scaleMin < 0 ? 1e-10 : scaleMin;
}

std::vector<double> LogarithmicLabelValues(double scaleMin, double scaleMax, int base)
{
    std::vector<double> values;
    if (scaleMin == scaleMax || !(scaleMin > 0) || !std::isfinite(scaleMin) || base < 2)
        return values;
    const int k = RoundHalfEven(std::log(scaleMin) / std::log(static_cast<double>(base)));
    // The walk ends at scaleMax, or where the powers leave the doubles.
    for (double v = IntegerPower(base, k); v <= scaleMax && v > 0 && std::isfinite(v); v *= base) {
        if (v >= scaleMin)
            values.push_back(v);
    }
    return values;
}

// The 1-2-5 sequence scaled by powers of ten. The factors 0.1 and 10 are
// applied in extended precision and each result is rounded to double, so
// that the steps below 1 come out as the doubles nearest 0.2, 0.5, 0.01 ...
double TCustomChartAxis::NextLabelStep(double step)
{
    // The sequence has no next step for these; returning the value itself
    // ends the callers' climbs instead of recursing without end.
    if (!(step > 0) || !std::isfinite(step))
        return step;
    if (step >= 10)
        return static_cast<double>(NextLabelStep(static_cast<double>(step * 0.1L)) * 10.0L);
    if (step < 1)
        return static_cast<double>(NextLabelStep(static_cast<double>(step * 10.0L)) * 0.1L);
    if (step < 2)
        return 2;
    return step < 5 ? 5 : 10;
}

// Label size along the axis: widths on a horizontal axis, heights on a
// vertical one, of the labels of both scale ends in LabelsFont.
double TCustomChartAxis::ComputeLabelStep()
{
    int size = 0;
    if (fChart) {
        fChart->ApplyFont(fLabelsFont);
        size = fHorizontal ? std::max(LabelWidth(fScaleMin), LabelWidth(fScaleMax))
                           : std::max(LabelHeight(fScaleMin), LabelHeight(fScaleMax));
    }
    const int n = LabelCountLimit(fPixelLength, size, fLabelsSeparation);
    return LabelStepFor(fScaleRange, n, fIncrement, fLabelsSeparation);
}

// The widest line, or the height of all lines for labels turned upright.
int TCustomChartAxis::LabelWidth(double value)
{
    const TTextExtent extent = fChart->MultiLineTextExtent(FormatAxisLabel(value));
    if (IsRightAngle90(fLabelsAngle))
        return fChart->Canvas()->LineHeight() * extent.Lines;
    return extent.Width;
}

// The height of all lines, or the widest line for labels turned upright.
int TCustomChartAxis::LabelHeight(double value)
{
    const TTextExtent extent = fChart->MultiLineTextExtent(FormatAxisLabel(value));
    if (IsRightAngle0(fLabelsAngle))
        return fChart->Canvas()->LineHeight() * extent.Lines;
    return extent.Width;
}

// Multi-line labels break at every blank; the chart's texts separate their
// lines with CR (code 13).
QString TCustomChartAxis::FormatAxisLabel(double value) const
{
    QString text = FormatFloat(fAxisValuesFormat, value);
    if (fLabelsMultiLine)
        text.replace(QLatin1Char(' '), QChar(13));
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
    if (!fChart || !fChart->HasActiveSeriesOn(this))
        return talNone;
    for (const TChartSeries* series : fChart->SeriesList()) {
        if (!series->Active() || !series->IsOnAxis(this) || series->Count() == 0)
            continue;
        const bool labelsRunHere = series->YMandatory() == fHorizontal;
        if (labelsRunHere && !series->PointLabel(0).isEmpty())
            return talText;
    }
    return talValue;
}

void TCustomChartAxis::AddTick(int pixel)
{
    if (fTicks.size() < static_cast<std::size_t>(MaxTicks))
        fTicks.push_back(pixel);
}

void TCustomChartAxis::EmitValueLabel(double value)
{
    const int p = ValueToPixel(value);
    if (!fLabelsOnAxis && !(fPixelStart < p && p < fPixelEnd))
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
    for (const double v : LinearLabelValues(fScaleMin, fScaleMax, step, fRoundFirstLabel))
        EmitValueLabel(v);
}

// The replaced low end stays in force for the rest of the paint, so the
// series drawn after the axes map with it too.
void TCustomChartAxis::DrawLogarithmicLabels()
{
    if (fScaleMin == fScaleMax)
        return;
    if (fScaleMin <= 0)
        SetScaleEnds(LogarithmicLabelFloor(fScaleMin), fScaleMax);
    for (const double v : LogarithmicLabelValues(fScaleMin, fScaleMax, fLogarithmicBase))
        EmitValueLabel(v);
}

namespace {

bool HasPointLabels(const TChartSeries& series)
{
    for (int i = 0; i < series.Count(); ++i)
        if (!series.PointLabel(i).isEmpty())
            return true;
    return false;
}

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

// Series labels run over the visible point indices of the labelled series;
// at each index the first series with a label there gives the text and the
// position. With a separation a label is drawn only clear of the last one
// drawn; with none, every label is drawn.
void TCustomChartAxis::DrawSeriesLabels(TAxisLabelStyle style)
{
    std::vector<TChartSeries*> labelled;
    int first = -1;
    int last = -1;
    for (TChartSeries* series : fChart->SeriesList()) {
        if (!series->Active() || !series->IsOnAxis(this) || !HasPointLabels(*series))
            continue;
        series->FindVisibleRange();
        if (series->FirstVisible() < 0)
            continue;
        first = labelled.empty() ? series->FirstVisible() : std::min(first, series->FirstVisible());
        last = std::max(last, series->LastVisible());
        labelled.push_back(series);
    }
    std::optional<LabelSpan> previous;
    for (int index = first; index >= 0 && index <= last; ++index) {
        const auto owner = std::find_if(labelled.begin(), labelled.end(), [index](const TChartSeries* s) {
            return index < s->Count() && !s->PointLabel(index).isEmpty();
        });
        if (owner == labelled.end())
            continue;
        const TChartSeries& series = **owner;
        const double value = fHorizontal ? series.PointX(index) : series.PointY(index);
        if (value < fScaleMin || value > fScaleMax)
            continue;
        const int p = ValueToPixel(value);
        const QString text = style == talMark ? series.MarkText(index) : series.PointLabel(index);
        if (!fTickOnLabelsOnly)
            AddTick(p);
        if (!fLabels)
            continue;
        if (fLabelsSeparation != 0) {
            const TTextExtent extent = fChart->MultiLineTextExtent(text);
            const bool byWidth = fHorizontal && !IsRightAngle90(fLabelsAngle);
            const int size = byWidth ? extent.Width : fChart->Canvas()->LineHeight() * extent.Lines;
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
