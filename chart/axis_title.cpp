#include "chart/axis_title.h"

#include "chart/chart_axis.h"
#include "chart/chart_exception.h"

TChartAxisTitle::TChartAxisTitle(TCustomChartAxis* axis, int defaultAngle)
    : fAxis(axis), fAngle(defaultAngle)
{
    fFont.SetOnChange([this] { Repaint(); });
}

void TChartAxisTitle::Repaint()
{
    if (fAxis)
        fAxis->Repaint();
}

void TChartAxisTitle::SetCaption(const QString& value)
{
    if (StoreChanged(fCaption, value))
        Repaint();
}

void TChartAxisTitle::SetAngle(int value)
{
    if (value < 0 || value > 359)
        throw ChartException(AngleMessage(ChartMessages::AxisTitleName));
    if (StoreChanged(fAngle, value))
        Repaint();
}
