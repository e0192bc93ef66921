#include "chart/axis_title.h"

#include "chart/chart_exception.h"

TChartAxisTitle::TChartAxisTitle(TChangeNotifier* notifier, int defaultAngle)
    : fNotifier(notifier)
    , fAngle(defaultAngle)
{
    fFont.SetOnChange([this] { Repaint(); });
}

void TChartAxisTitle::Repaint()
{
    if (fNotifier)
        fNotifier->Changed();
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
