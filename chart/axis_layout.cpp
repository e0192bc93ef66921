#include "chart/axis_panel.h"
#include "chart/chart_axis.h"

void TCustomAxisPanel::LayoutAxes()
{
    for (TCustomChartAxis* axis : AxisList())
        axis->RecalcScale();
    UpdateChartRectMetrics();
    for (TCustomChartAxis* axis : AxisList())
        axis->PlaceAxisPixels();
}

void TCustomChartAxis::ReserveAxisSpace(TRect&, bool) {}
