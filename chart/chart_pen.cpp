#include "chart/chart_pen.h"

void TChartPen::Changed()
{
    if (fOnChange)
        fOnChange();
}

void TChartPen::SetColor(TColor value)
{
    if (StoreChanged(fColor, value))
        Changed();
}

void TChartPen::SetWidth(int value)
{
    if (StoreChanged(fWidth, value))
        Changed();
}

void TChartPen::SetStyle(TPenStyle value)
{
    if (StoreChanged(fStyle, value))
        Changed();
}

void TChartPen::SetMode(TPenMode value)
{
    if (StoreChanged(fMode, value))
        Changed();
}

void TChartPen::SetVisible(bool value)
{
    if (StoreChanged(fVisible, value))
        Changed();
}

void TChartPen::SetSmallDots(bool value)
{
    if (StoreChanged(fSmallDots, value))
        Changed();
}

void TChartPen::Assign(const TChartPen& other)
{
    bool changed = StoreChanged(fColor, other.fColor);
    changed |= StoreChanged(fWidth, other.fWidth);
    changed |= StoreChanged(fStyle, other.fStyle);
    changed |= StoreChanged(fMode, other.fMode);
    changed |= StoreChanged(fVisible, other.fVisible);
    changed |= StoreChanged(fSmallDots, other.fSmallDots);
    if (changed)
        Changed();
}

TChartHiddenPen::TChartHiddenPen(std::function<void()> onChange)
    : TChartPen(std::move(onChange))
{
    fVisible = false;
}

TDottedGrayPen::TDottedGrayPen(std::function<void()> onChange)
    : TChartPen(std::move(onChange))
{
    fColor = clGray;
    fStyle = psDot;
}

TDarkGrayPen::TDarkGrayPen(std::function<void()> onChange)
    : TChartPen(std::move(onChange))
{
    fColor = clGray;
}

TChartAxisPen::TChartAxisPen(std::function<void()> onChange)
    : TChartPen(std::move(onChange))
{
    fWidth = 2;
}

TChartArrowPen::TChartArrowPen(std::function<void()> onChange)
    : TChartPen(std::move(onChange))
{
    fColor = clWhite;
}
