#include "chart/chart_font.h"

#include <algorithm>
#include <cstdlib>

void TChartFont::Changed()
{
    if (fOnChange)
        fOnChange();
}

void TChartFont::SetName(const QString& value)
{
    if (StoreChanged(fName, value))
        Changed();
}

void TChartFont::SetHeight(int value)
{
    if (StoreChanged(fHeight, value))
        Changed();
}

int TChartFont::Size() const
{
    // Height = -MulDiv(Size, 96, 72) for character heights; positive
    // heights are cell heights and convert the same way.
    return MulDiv(std::abs(fHeight), 72, ScreenPixelsPerInch);
}

void TChartFont::SetSize(int points)
{
    SetHeight(-MulDiv(points, ScreenPixelsPerInch, 72));
}

void TChartFont::SetColor(TColor value)
{
    if (StoreChanged(fColor, value))
        Changed();
}

void TChartFont::SetStyle(unsigned value)
{
    if (StoreChanged(fStyle, value))
        Changed();
}

void TChartFont::Assign(const TChartFont& other)
{
    bool changed = StoreChanged(fName, other.fName);
    changed |= StoreChanged(fHeight, other.fHeight);
    changed |= StoreChanged(fColor, other.fColor);
    changed |= StoreChanged(fStyle, other.fStyle);
    if (changed)
        Changed();
}

int TChartFont::PixelSize() const
{
    return std::max(1, std::abs(fHeight));
}

QFont TChartFont::ToQFont() const
{
    QFont font(fName);
    font.setPixelSize(PixelSize());
    font.setBold((fStyle & fsBold) != 0);
    font.setItalic((fStyle & fsItalic) != 0);
    font.setUnderline((fStyle & fsUnderline) != 0);
    font.setStrikeOut((fStyle & fsStrikeOut) != 0);
    return font;
}
