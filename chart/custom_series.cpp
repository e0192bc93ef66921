#include "chart/custom_series.h"

TCustomSeries::TCustomSeries()
    : fPointer(std::make_unique<TSeriesPointer>(this))
{
    fLinePen.SetOnChange([this] { Repaint(); });
}

TCustomSeries::~TCustomSeries() = default;

void TCustomSeries::SetStairs(bool value)
{
    if (StoreChanged(fStairs, value))
        Repaint();
}

void TCustomSeries::SetInvertedStairs(bool value)
{
    if (StoreChanged(fInvertedStairs, value))
        Repaint();
}

void TCustomSeries::SetLineHeight(int value)
{
    if (StoreChanged(fLineHeight, value))
        Repaint();
}

void TCustomSeries::SetLineBrush(TBrushStyle value)
{
    if (StoreChanged(fLineBrush, value))
        Repaint();
}

void TCustomSeries::SetDark3D(bool value)
{
    if (StoreChanged(fDark3D, value))
        Repaint();
}

TLineSeries::TLineSeries()
{
    Pointer().SetVisible(false);
    Marks().SetArrowLength(8);
}

TPointSeries::TPointSeries()
{
    SetDrawLine(false);
    Pointer().SetVisible(true);
    Marks().SetArrowLength(0);
}
