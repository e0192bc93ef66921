#include "chart/chart_gradient.h"

void TChartGradient::Changed()
{
    if (fOnChange)
        fOnChange();
}

void TChartGradient::SetVisible(bool value)
{
    if (StoreChanged(fVisible, value))
        Changed();
}

void TChartGradient::SetDirection(TGradientDirection value)
{
    if (StoreChanged(fDirection, value))
        Changed();
}

void TChartGradient::SetStartColor(TColor value)
{
    if (StoreChanged(fStartColor, value))
        Changed();
}

void TChartGradient::SetEndColor(TColor value)
{
    if (StoreChanged(fEndColor, value))
        Changed();
}
