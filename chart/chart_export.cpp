#include "chart/chart_panel.h"

#include <algorithm>

TRect TCustomChartPanel::ExportRect() const
{
    return {0, 0, width(), height()};
}

QImage TCustomChartPanel::RenderToBitmap(TColor, const TRect& rect)
{
    return QImage(std::max(1, rect.Width()), std::max(1, rect.Height()), QImage::Format_RGB32);
}

void TCustomChartPanel::CopyImageToClipboard() {}
