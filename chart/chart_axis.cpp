#include "chart/chart_axis.h"

#include "chart/chart_exception.h"

TCustomChartAxis::TCustomChartAxis(
    TAxisHost* host, bool horizontal, bool farSide, bool depth, int defaultTitleAngle)
    : fHost(host)
    , fHorizontal(horizontal)
    , fFarSide(farSide)
    , fDepth(depth)
    , fTitle(this, defaultTitleAngle)
{
    const auto notify = [this] { Repaint(); };
    fLabelsFont.SetOnChange(notify);
    fAxisPen.SetOnChange(notify);
    fTicksPen.SetOnChange(notify);
    fTicksInnerPen.SetOnChange(notify);
    fMinorTicksPen.SetOnChange(notify);
    fGridPen.SetOnChange(notify);
    fMinorGridPen.SetOnChange(notify);
    fMinorGridPen.SetVisible(false);
    fScale.SetHorizontal(horizontal);
    fTicks.reserve(MaxTicks);
}

TCustomChartAxis::~TCustomChartAxis() = default;

TChartDepthAxis::TChartDepthAxis(TAxisHost* host)
    : TCustomChartAxis(host, false, true, true, 0)
{
    fVisible = false;
}

void TCustomChartAxis::Repaint()
{
    if (fHost)
        Panel().RequestRepaint();
}

void TCustomChartAxis::SetAutomatic(bool value)
{
    bool changed = StoreChanged(fAutomatic, value);
    changed |= StoreChanged(fAutomaticMinimum, value);
    changed |= StoreChanged(fAutomaticMaximum, value);
    if (changed)
        Repaint();
}

void TCustomChartAxis::SetAutomaticMaximum(bool value)
{
    if (!StoreChanged(fAutomaticMaximum, value))
        return;
    if (!value)
        fAutomatic = false;
    else if (fAutomaticMinimum)
        fAutomatic = true;
    Repaint();
}

void TCustomChartAxis::SetAutomaticMinimum(bool value)
{
    if (!StoreChanged(fAutomaticMinimum, value))
        return;
    if (!value)
        fAutomatic = false;
    else if (fAutomaticMaximum)
        fAutomatic = true;
    Repaint();
}

void TCustomChartAxis::SetMaximum(double value)
{
    if (value < fMinimum)
        throw AxisException(ChartMessages::MaximumBelowMinimum);
    if (StoreChanged(fMaximum, value))
        Repaint();
}

void TCustomChartAxis::SetMinimum(double value)
{
    if (value > fMaximum)
        throw AxisException(ChartMessages::MinimumAboveMaximum);
    if (StoreChanged(fMinimum, value))
        Repaint();
}

void TCustomChartAxis::SetMinMax(double minimum, double maximum)
{
    if (minimum > maximum)
        throw AxisException(ChartMessages::MinimumAboveMaximum);
    bool changed = StoreChanged(fMinimum, minimum);
    changed |= StoreChanged(fMaximum, maximum);
    if (changed)
        Repaint();
}

void TCustomChartAxis::SetIncrement(double value)
{
    if (!(value >= 0))
        throw AxisException(ChartMessages::Increment);
    if (StoreChanged(fIncrement, value))
        Repaint();
}

// Some active series on the axis holds date-time values along its direction.
bool TCustomChartAxis::HasDateTimeValues() const
{
    return fHost && fHost->HasDateTimeValuesOn(this);
}

// Switching on judges the current data: the scale is recomputed first, and
// a negative end refuses the switch (a zero end is accepted).
void TCustomChartAxis::SetLogarithmic(bool value)
{
    if (value == fLogarithmic)
        return;
    if (value) {
        if (HasDateTimeValues())
            throw AxisException(ChartMessages::LogDateTime);
        RecalcScale();
        if (fScale.Min() < 0 || fScale.Max() < 0)
            throw AxisException(ChartMessages::LogMinMax);
    }
    fLogarithmic = value;
    fScale.SetLogarithmic(value);
    Repaint();
}

void TCustomChartAxis::SetLogarithmicBase(int value)
{
    if (value < 2)
        throw AxisException(ChartMessages::LogBase);
    if (StoreChanged(fLogarithmicBase, value))
        Repaint();
}

void TCustomChartAxis::SetInverted(bool value)
{
    if (!StoreChanged(fInverted, value))
        return;
    fScale.SetInverted(value);
    Repaint();
}

void TCustomChartAxis::SetVisible(bool value)
{
    if (StoreChanged(fVisible, value))
        Repaint();
}

void TCustomChartAxis::SetLabels(bool value)
{
    if (StoreChanged(fLabels, value))
        Repaint();
}

void TCustomChartAxis::SetLabelStyle(TAxisLabelStyle value)
{
    if (StoreChanged(fLabelStyle, value))
        Repaint();
}

void TCustomChartAxis::SetAxisValuesFormat(const QString& value)
{
    if (StoreChanged(fAxisValuesFormat, value))
        Repaint();
}

void TCustomChartAxis::SetLabelsAngle(int value)
{
    if (value < 0 || value > 359)
        throw ChartException(AngleMessage(ChartMessages::AxisLabelsName));
    if (StoreChanged(fLabelsAngle, value))
        Repaint();
}

void TCustomChartAxis::SetLabelsSeparation(int value)
{
    if (value < 0)
        throw AxisException(ChartMessages::LabelsSeparation);
    if (StoreChanged(fLabelsSeparation, value))
        Repaint();
}

void TCustomChartAxis::SetLabelsSize(int value)
{
    if (StoreChanged(fLabelsSize, value))
        Repaint();
}

void TCustomChartAxis::SetLabelsOnAxis(bool value)
{
    if (StoreChanged(fLabelsOnAxis, value))
        Repaint();
}

void TCustomChartAxis::SetLabelsMultiLine(bool value)
{
    if (StoreChanged(fLabelsMultiLine, value))
        Repaint();
}

void TCustomChartAxis::SetRoundFirstLabel(bool value)
{
    if (StoreChanged(fRoundFirstLabel, value))
        Repaint();
}

void TCustomChartAxis::SetTickLength(int value)
{
    if (StoreChanged(fTickLength, value))
        Repaint();
}

void TCustomChartAxis::SetTickInnerLength(int value)
{
    if (StoreChanged(fTickInnerLength, value))
        Repaint();
}

void TCustomChartAxis::SetMinorTickLength(int value)
{
    if (StoreChanged(fMinorTickLength, value))
        Repaint();
}

void TCustomChartAxis::SetMinorTickCount(int value)
{
    if (StoreChanged(fMinorTickCount, value))
        Repaint();
}

void TCustomChartAxis::SetTickOnLabelsOnly(bool value)
{
    if (StoreChanged(fTickOnLabelsOnly, value))
        Repaint();
}

void TCustomChartAxis::SetGridCentered(bool value)
{
    if (StoreChanged(fGridCentered, value))
        Repaint();
}

void TCustomChartAxis::SetTitleSize(int value)
{
    if (StoreChanged(fTitleSize, value))
        Repaint();
}

void TCustomChartAxis::SetStartPosition(double value)
{
    if (StoreChanged(fStartPosition, value))
        Repaint();
}

void TCustomChartAxis::SetEndPosition(double value)
{
    if (StoreChanged(fEndPosition, value))
        Repaint();
}

void TCustomChartAxis::SetPositionPercent(double value)
{
    if (StoreChanged(fPositionPercent, value))
        Repaint();
}

void TCustomChartAxis::SetDateTimeFormat(const QString& value)
{
    if (StoreChanged(fDateTimeFormat, value))
        Repaint();
}

void TCustomChartAxis::SetExactDateTime(bool value)
{
    if (StoreChanged(fExactDateTime, value))
        Repaint();
}
