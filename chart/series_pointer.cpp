#include "chart/series_pointer.h"

#include "chart/chart_exception.h"

#include <array>

TSeriesPointer::TSeriesPointer(TChangeNotifier* notifier)
    : fNotifier(notifier)
{
    fPen.SetOnChange([this] { Repaint(); });
    fBrush.SetOnChange([this] { Repaint(); });
}

void TSeriesPointer::Repaint()
{
    if (fNotifier)
        fNotifier->Changed();
}

void TSeriesPointer::SetVisible(bool value)
{
    if (StoreChanged(fVisible, value))
        Repaint();
}

void TSeriesPointer::SetStyle(TSeriesPointerStyle value)
{
    if (StoreChanged(fStyle, value))
        Repaint();
}

void TSeriesPointer::SetHorizSize(int value)
{
    if (value < 1)
        throw ChartException(ChartMessages::PointerSize);
    if (StoreChanged(fHorizSize, value))
        Repaint();
}

void TSeriesPointer::SetVertSize(int value)
{
    if (value < 1)
        throw ChartException(ChartMessages::PointerSize);
    if (StoreChanged(fVertSize, value))
        Repaint();
}

void TSeriesPointer::SetInflateMargins(bool value)
{
    if (StoreChanged(fInflateMargins, value))
        Repaint();
}

void TSeriesPointer::SetDraw3D(bool value)
{
    if (StoreChanged(fDraw3D, value))
        Repaint();
}

void TSeriesPointer::SetDark3D(bool value)
{
    if (StoreChanged(fDark3D, value))
        Repaint();
}

namespace {

// The 2-D shapes with half extents h and v around (x, y). Line ends are not
// drawn, so each line is taken one pixel further to include its last pixel;
// every shape then spans x - h .. x + h and y - v .. y + v.
void DrawCross(TChartCanvas3D& canvas, int x, int y, int h, int v)
{
    canvas.DrawSegment(x, y - v, x, y + v + 1);
    canvas.DrawSegment(x - h, y, x + h + 1, y);
}

void DrawDiagonalCross(TChartCanvas3D& canvas, int x, int y, int h, int v)
{
    canvas.DrawSegment(x - h, y - v, x + h + 1, y + v + 1);
    canvas.DrawSegment(x - h, y + v, x + h + 1, y - v - 1);
}

} // namespace

void DrawPointerShape(
    TChartCanvas3D& canvas, TSeriesPointerStyle style, int x, int y, int h, int v, TColor color)
{
    switch (style) {
    case psRectangle:
        canvas.DrawFrameRect(x - h, y - v, x + h + 1, y + v + 1);
        break;
    case psCircle:
        // The ellipse with depth includes its right and bottom edges, so the
        // circle is as wide as the rectangle: 2h + 1 pixels.
        canvas.DrawEllipse3D(x - h, y - v, x + h, y + v, 0);
        break;
    case psTriangle: {
        const std::array<TPoint, 3> corners = {{{x - h, y + v}, {x + h, y + v}, {x, y - v}}};
        canvas.DrawPolygon(corners);
        break;
    }
    case psDownTriangle: {
        const std::array<TPoint, 3> corners = {{{x - h, y - v}, {x + h, y - v}, {x, y + v}}};
        canvas.DrawPolygon(corners);
        break;
    }
    case psCross:
        canvas.Pen().Color = color;
        DrawCross(canvas, x, y, h, v);
        break;
    case psDiagCross:
        canvas.Pen().Color = color;
        DrawDiagonalCross(canvas, x, y, h, v);
        break;
    case psStar:
        canvas.Pen().Color = color;
        DrawCross(canvas, x, y, h, v);
        DrawDiagonalCross(canvas, x, y, h, v);
        break;
    case psDiamond: {
        const std::array<TPoint, 4> corners = {{{x - h, y}, {x, y - v}, {x + h, y}, {x, y + v}}};
        canvas.DrawPolygon(corners);
        break;
    }
    case psSmallDot:
        canvas.SetPixelColor(x, y, color);
        break;
    }
}
