#pragma once
#include "chart/chart_title.h"

enum TLegendAlignment { laLeft, laRight, laTop, laBottom };
enum TLegendStyle { lsAuto, lsSeries, lsValues, lsLastValues };
enum TLegendTextStyle {
    ltsPlain,
    ltsLeftValue,
    ltsRightValue,
    ltsLeftPercent,
    ltsRightPercent,
    ltsXValue
};

// The legend. This program keeps it hidden; a hidden legend is neither drawn
// nor takes room, so only its properties exist.
class TChartLegend : public TChartFontObject {
public:
    explicit TChartLegend(TCustomChartPanel* chart)
        : TChartFontObject(chart)
    { }

    bool Visible() const { return fVisible; }
    void SetVisible(bool value);
    TLegendAlignment Alignment() const { return fAlignment; }
    void SetAlignment(TLegendAlignment value);
    TLegendStyle LegendStyle() const { return fLegendStyle; }
    void SetLegendStyle(TLegendStyle value);
    TLegendTextStyle TextStyle() const { return fTextStyle; }
    void SetTextStyle(TLegendTextStyle value);
    bool ResizeChart() const { return fResizeChart; }
    void SetResizeChart(bool value);
    int TopPos() const { return fTopPos; }
    void SetTopPos(int value);
    int ColorWidth() const { return fColorWidth; }
    void SetColorWidth(int value);
    int ShadowSize() const { return fShadowSize; }
    void SetShadowSize(int value);

private:
    bool fVisible = true;
    TLegendAlignment fAlignment = laRight;
    TLegendStyle fLegendStyle = lsAuto;
    TLegendTextStyle fTextStyle = ltsLeftValue;
    bool fResizeChart = true;
    int fTopPos = 10;
    int fColorWidth = 30;
    int fShadowSize = 3;
};
