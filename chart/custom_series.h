#pragma once
#include "chart/chart_brush.h"
#include "chart/chart_pen.h"
#include "chart/chart_series.h"
#include "chart/series_pointer.h"

#include <functional>
#include <memory>

// Base of line and point series: the line pen, the pointer and the drawing
// state carried from point to point.
class TCustomSeries : public TChartSeries {
public:
    TCustomSeries();
    ~TCustomSeries() override;

    TChartPen& LinePen() { return fLinePen; }
    TSeriesPointer& Pointer() { return *fPointer; }
    bool Stairs() const { return fStairs; }
    void SetStairs(bool value);
    bool InvertedStairs() const { return fInvertedStairs; }
    void SetInvertedStairs(bool value);
    int LineHeight() const { return fLineHeight; }
    void SetLineHeight(int value);
    TBrushStyle LineBrush() const { return fLineBrush; }
    void SetLineBrush(TBrushStyle value);
    bool Dark3D() const { return fDark3D; }
    void SetDark3D(bool value);
    bool DrawsLine() const { return fDrawLine; }

    std::function<TSeriesPointerStyle(TCustomSeries&, int)> OnGetPointerStyle;

    void FindVisibleRange() override;
    void PaintAllPoints() override;
    void PlaceMark(TSeriesMarkPosition& position) override;
    void PaintPoint(int index) override;
    void HorizontalMargins(int& left, int& right) override;
    void VerticalMargins(int& top, int& bottom) override;
    void PaintPointer(int x, int y, int index, TColor color);

protected:
    void SetDrawLine(bool value) { fDrawLine = value; }
    void DrawSegmentTo(int x, int y, TColor color);
    void StartAtLeftEdge(int index, int x, int y);

    TPoint fPrevPixel;
    TColor fPrevColor = clNone;

private:
    TChartPen fLinePen;
    std::unique_ptr<TSeriesPointer> fPointer;
    bool fStairs = false;
    bool fInvertedStairs = false;
    int fLineHeight = 0;
    TBrushStyle fLineBrush = bsSolid;
    bool fDark3D = true;
    bool fDrawLine = true;
};

// Joins consecutive points with a line; its pointer is hidden at creation.
class TLineSeries : public TCustomSeries {
public:
    TLineSeries();
};

// Draws a pointer at each point and no line.
class TPointSeries : public TCustomSeries {
public:
    TPointSeries();
};
