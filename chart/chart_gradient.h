#pragma once
#include "chart/chart_types.h"

#include <functional>

enum TGradientDirection { gdTopBottom, gdBottomTop, gdLeftRight, gdRightLeft };

// The panel's background gradient (hidden by default).
class TChartGradient {
public:
    explicit TChartGradient(std::function<void()> onChange = {})
        : fOnChange(std::move(onChange))
    { }

    bool Visible() const { return fVisible; }
    void SetVisible(bool value);
    TGradientDirection Direction() const { return fDirection; }
    void SetDirection(TGradientDirection value);
    TColor StartColor() const { return fStartColor; }
    void SetStartColor(TColor value);
    TColor EndColor() const { return fEndColor; }
    void SetEndColor(TColor value);

private:
    void Changed();

    bool fVisible = false;
    TGradientDirection fDirection = gdTopBottom;
    TColor fStartColor = clWhite;
    TColor fEndColor = clYellow;
    std::function<void()> fOnChange;
};
