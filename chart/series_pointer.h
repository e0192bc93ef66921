#pragma once
#include "chart/canvas_3d.h"
#include "chart/change_notifier.h"
#include "chart/chart_brush.h"
#include "chart/chart_pen.h"

enum TSeriesPointerStyle {
    psRectangle,
    psCircle,
    psTriangle,
    psDownTriangle,
    psCross,
    psDiagCross,
    psStar,
    psDiamond,
    psSmallDot
};

// The marker drawn at each point of a series. HorizSize and VertSize are
// half extents in pixels, at least 1.
class TSeriesPointer {
public:
    explicit TSeriesPointer(TChangeNotifier* notifier);
    TSeriesPointer(const TSeriesPointer&) = delete;
    TSeriesPointer& operator=(const TSeriesPointer&) = delete;

    bool Visible() const { return fVisible; }
    void SetVisible(bool value);
    TSeriesPointerStyle Style() const { return fStyle; }
    void SetStyle(TSeriesPointerStyle value);
    int HorizSize() const { return fHorizSize; }
    // Raises ChartException below 1.
    void SetHorizSize(int value);
    int VertSize() const { return fVertSize; }
    // Raises ChartException below 1.
    void SetVertSize(int value);
    bool InflateMargins() const { return fInflateMargins; }
    void SetInflateMargins(bool value);
    TChartPen& Pen() { return fPen; }
    TChartBrush& Brush() { return fBrush; }
    bool Draw3D() const { return fDraw3D; }
    void SetDraw3D(bool value);
    bool Dark3D() const { return fDark3D; }
    void SetDark3D(bool value);

private:
    void Repaint();

    TChangeNotifier* fNotifier;
    bool fVisible = true;
    TSeriesPointerStyle fStyle = psRectangle;
    int fHorizSize = 4;
    int fVertSize = 4;
    bool fInflateMargins = true;
    TChartPen fPen;
    TChartBrush fBrush;
    bool fDraw3D = true;
    bool fDark3D = true;
};

// One pointer shape centred on (x, y) with half extents h and v, in the
// canvas's pen and brush; the small dot sets the one pixel in color.
void DrawPointerShape(
    TChartCanvas3D& canvas, TSeriesPointerStyle style, int x, int y, int h, int v, TColor color);
