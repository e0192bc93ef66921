#include "chart/chart_legend.h"

void TChartLegend::SetVisible(bool value)
{
    if (StoreChanged(fVisible, value))
        Repaint();
}

void TChartLegend::SetAlignment(TLegendAlignment value)
{
    if (StoreChanged(fAlignment, value))
        Repaint();
}

void TChartLegend::SetLegendStyle(TLegendStyle value)
{
    if (StoreChanged(fLegendStyle, value))
        Repaint();
}

void TChartLegend::SetTextStyle(TLegendTextStyle value)
{
    if (StoreChanged(fTextStyle, value))
        Repaint();
}

void TChartLegend::SetResizeChart(bool value)
{
    if (StoreChanged(fResizeChart, value))
        Repaint();
}

void TChartLegend::SetTopPos(int value)
{
    if (StoreChanged(fTopPos, value))
        Repaint();
}

void TChartLegend::SetColorWidth(int value)
{
    if (StoreChanged(fColorWidth, value))
        Repaint();
}

void TChartLegend::SetShadowSize(int value)
{
    if (StoreChanged(fShadowSize, value))
        Repaint();
}
