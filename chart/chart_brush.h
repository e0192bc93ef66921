#pragma once
#include "chart/chart_types.h"

#include <QImage>

#include <functional>

enum TBrushStyle {
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross
};

// A brush of the chart: colour (clDefault until chosen), style and an
// optional pattern bitmap. Every change calls OnChange.
class TChartBrush {
public:
    TChartBrush() = default;
    explicit TChartBrush(std::function<void()> onChange)
        : fOnChange(std::move(onChange))
    { }
    TChartBrush(const TChartBrush&) = delete;
    TChartBrush& operator=(const TChartBrush&) = delete;

    TColor Color() const { return fColor; }
    void SetColor(TColor value);
    TBrushStyle Style() const { return fStyle; }
    void SetStyle(TBrushStyle value);
    const QImage& Bitmap() const { return fBitmap; }
    void SetBitmap(const QImage& value);

    void SetOnChange(std::function<void()> onChange) { fOnChange = std::move(onChange); }

private:
    void Changed();

    TColor fColor = clDefault;
    TBrushStyle fStyle = bsSolid;
    QImage fBitmap;
    std::function<void()> fOnChange;
};
