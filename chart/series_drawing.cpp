#include "chart/chart_axis.h"
#include "chart/chart_panel.h"
#include "chart/chart_series.h"
#include "chart/custom_series.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Pixels beyond this distance from the origin overflow the platform's 16-bit
// drawing coordinates; such points are skipped and their neighbours joined.
constexpr int DrawablePixelLimit = 32766;

bool InPixelRange(int x, int y)
{
    return std::abs(x) <= DrawablePixelLimit && std::abs(y) <= DrawablePixelLimit;
}

// The line's start at the chart's edge for the value yEdge there, on its way
// to the pixel `to`. A start beyond the drawable range is moved along the
// line toward `to` onto the range's border: the line keeps its direction,
// and its length in pixels (which the thin-line code walks pixel by pixel)
// stays within the range whatever the hidden point's value.
TPoint EdgeStart(int edge, double yEdge, TPoint to, const TCustomChartAxis& vertical)
{
    const double position = vertical.Scale().PixelPosition(yEdge);
    if (!(std::fabs(position) > DrawablePixelLimit))
        return {edge, vertical.ValueToPixel(yEdge)};
    const double border = position < 0 ? -DrawablePixelLimit : DrawablePixelLimit;
    const double share = (border - to.Y) / (position - to.Y);
    return {RoundHalfEven(to.X + (edge - to.X) * share), static_cast<int>(border)};
}

// Clips the canvas to the chart rectangle for the lifetime of the object
// when asked to, and removes the clip again.
class ChartClip {
public:
    ChartClip(TCustomChartPanel& chart, bool clip, int z0, int z1)
        : fCanvas(*chart.Canvas())
        , fClip(clip)
    {
        if (fClip)
            fCanvas.ClipToChart(chart.ChartRect(), z0, z1);
    }
    ~ChartClip()
    {
        if (fClip)
            fCanvas.RemoveClip();
    }
    ChartClip(const ChartClip&) = delete;
    ChartClip& operator=(const ChartClip&) = delete;

private:
    TChartCanvas3D& fCanvas;
    bool fClip;
};

} // namespace

// One series as a unit: its visible range (nothing at all, marks included,
// when no point is visible), its points clipped to the chart rectangle, then
// its marks, so that a later series may cover the marks of an earlier one.
void TChartSeries::PaintSeries()
{
    TSeriesHost* host = Host();
    if (!host)
        return;
    FindVisibleRange();
    if (fFirstVisible < 0)
        return;
    if (BeforeDrawValues)
        BeforeDrawValues(*this);
    {
        const ChartClip clip(host->Panel(), host->ClipPoints(), fDepthStart, fDepthEnd);
        PaintAllPoints();
    }
    if (fMarks->Visible()) {
        const ChartClip clip(host->Panel(), fMarks->Clip(), fDepthStart, fDepthEnd);
        PaintMarks();
    }
    if (AfterDrawValues)
        AfterDrawValues(*this);
}

// A series without a shape of its own leaves its marks where they are computed.
void TChartSeries::PlaceMark(TSeriesMarkPosition&) { }

void TChartSeries::PaintPoint(int) { }

void TChartSeries::HorizontalMargins(int& left, int& right)
{
    left = right = 0;
}

void TChartSeries::VerticalMargins(int& top, int& bottom)
{
    top = bottom = 0;
}

// The visible indices from the X values at the chart rectangle's edges. The
// first point at or beyond the right edge is included, so that the line
// runs on to the edge.
void TCustomSeries::FindVisibleRange()
{
    fFirstVisible = fLastVisible = -1;
    const int count = Count();
    const TCustomChartAxis* axis = GetHorizAxis();
    if (count == 0 || !axis)
        return;
    if (XValues().Order() == loNone) {
        fFirstVisible = 0;
        fLastVisible = count - 1;
        return;
    }
    const TRect& rect = Host()->Panel().ChartRect();
    const double low = axis->PixelToValue(axis->Inverted() ? rect.Right : rect.Left);
    const double high = axis->PixelToValue(axis->Inverted() ? rect.Left : rect.Right);
    int first = 0;
    while (first < count && PointX(first) < low)
        ++first;
    if (first == count)
        return;
    fFirstVisible = first;
    if (!(PointX(count - 1) > high)) {
        fLastVisible = count - 1;
        return;
    }
    int last = first;
    while (last < count - 1 && PointX(last) < high)
        ++last;
    fLastVisible = last;
}

// A paint starts with no previous point, so that no segment or pointer is
// drawn at a pixel left over from an earlier paint. When the last visible
// point is skipped as out of range, the pointer of the last drawn point is
// still owed and is drawn here.
void TCustomSeries::PaintAllPoints()
{
    fPrevColor = clNone;
    for (int i = fFirstVisible; i <= fLastVisible; ++i)
        PaintPoint(i);
    if (fLastVisible < 0 || !fPointer->Visible() || fPrevColor == clNone)
        return;
    if (!InPixelRange(PointPixelX(fLastVisible), PointPixelY(fLastVisible)))
        PaintPointer(fPrevPixel.X, fPrevPixel.Y, fLastVisible - 1, fPrevColor);
}

// Each pointer is drawn after both segments that touch its point (the
// previous point's pointer once the segment leaving it is drawn), so no line
// covers a pointer and every pointer is drawn exactly once. A point outside
// the drawable pixel range leaves the previous point and colour as they
// are: its neighbours are joined around it and the previous pointer keeps
// its own colour.
void TCustomSeries::PaintPoint(int index)
{
    TSeriesHost* host = Host();
    const TColor color = PointColor(index);
    const int x = PointPixelX(index);
    const int y = PointPixelY(index);
    if (!host || !InPixelRange(x, y))
        return;
    TChartCanvas3D& canvas = *host->Panel().Canvas();
    canvas.Pen().Color = clBlack;
    canvas.Brush().Color = color;
    if (fPrevColor == clNone)
        fPrevPixel = {x, y};
    const bool pointer = fPointer->Visible();
    if (index == fFirstVisible) {
        if (index > 0)
            StartAtLeftEdge(index, x, y);
        if (index == fLastVisible && pointer && color != clNone)
            PaintPointer(x, y, index, color);
    } else {
        DrawSegmentTo(x, y, color);
        if (pointer && fPrevColor != clNone)
            PaintPointer(fPrevPixel.X, fPrevPixel.Y, index - 1, fPrevColor);
        if (pointer && index == fLastVisible && color != clNone)
            PaintPointer(x, y, index, color);
    }
    fPrevPixel = {x, y};
    fPrevColor = color;
}

// The line into the first visible point starts at the chart rectangle's
// edge, at the height of the straight line through the hidden point i - 1
// and point i taken at the edge's X value:
//   y = y0 + (y1 - y0) * (xEdge - x0) / (x1 - x0).
// Stairs hold y0 up to the step; equal X values take y0 as well.
void TCustomSeries::StartAtLeftEdge(int index, int x, int y)
{
    const TCustomChartAxis* horizontal = GetHorizAxis();
    const TCustomChartAxis* vertical = GetVertAxis();
    const TRect& rect = Host()->Panel().ChartRect();
    const int edge = horizontal->Inverted() ? rect.Right : rect.Left;
    const double x0 = PointX(index - 1);
    const double x1 = PointX(index);
    const double y0 = PointY(index - 1);
    double yEdge = y0;
    if (!fStairs && x1 != x0)
        yEdge = y0 + (PointY(index) - y0) * (horizontal->PixelToValue(edge) - x0) / (x1 - x0);
    fPrevPixel = EdgeStart(edge, yEdge, {x, y}, *vertical);
    if (PointColor(index - 1) != clNone)
        DrawSegmentTo(x, y, PointColor(index));
}

// The segment from the previous pixel in LinePen's width and style but
// always in the point's colour; two points on one pixel draw nothing.
void TCustomSeries::DrawSegmentTo(int x, int y, TColor color)
{
    if ((x == fPrevPixel.X && y == fPrevPixel.Y) || color == clNone || !fDrawLine)
        return;
    TChartCanvas3D& canvas = *Host()->Panel().Canvas();
    canvas.ApplyChartPen(fLinePen);
    canvas.Pen().Color = color;
    canvas.Brush().Style = bsClear;
    if (!fStairs) {
        canvas.DrawSegment(fPrevPixel.X, fPrevPixel.Y, x, y);
        return;
    }
    // A step: across then up or down, or up or down first when inverted.
    const TPoint corner = fInvertedStairs ? TPoint {fPrevPixel.X, y} : TPoint {x, fPrevPixel.Y};
    canvas.MovePen(fPrevPixel.X, fPrevPixel.Y);
    canvas.DrawLineTo(corner.X, corner.Y);
    canvas.DrawLineTo(x, y);
}

// Room at the ends of the horizontal axis so that the outermost pointers lie
// inside the chart rectangle: the half width plus one pixel.
void TCustomSeries::HorizontalMargins(int& left, int& right)
{
    left = right = 0;
    if (fPointer->Visible() && fPointer->InflateMargins())
        left = right = fPointer->HorizSize() + 1;
    if (fStairs && fDrawLine) {
        left = std::max(left, fLinePen.Width());
        right = std::max(right, fLinePen.Width());
    }
}

// As the horizontal margins with the half height; a step line needs its pen
// width at the top and one pixel more at the bottom.
void TCustomSeries::VerticalMargins(int& top, int& bottom)
{
    top = bottom = 0;
    if (fPointer->Visible() && fPointer->InflateMargins())
        top = bottom = fPointer->VertSize() + 1;
    if (fStairs && fDrawLine) {
        top = std::max(top, fLinePen.Width());
        bottom = std::max(bottom, fLinePen.Width() + 1);
    }
    if (fLineHeight > 0)
        bottom = std::max(bottom, fLineHeight);
}

// A box's bottom edge sits ArrowLength pixels above its point (below it for
// a negative length); the arrow runs from the point to the box.
void TCustomSeries::PlaceMark(TSeriesMarkPosition& position)
{
    const int length = Marks().ArrowLength();
    position.BoxLeftTop.Y -= length;
    position.ArrowTip.Y -= length;
}

// The pointer's pen and brush take the point's colour where their own is
// clDefault; a hidden pen draws no outline.
void TCustomSeries::PaintPointer(int x, int y, int index, TColor color)
{
    if (!Host())
        return;
    TChartCanvas3D& canvas = *Host()->Panel().Canvas();
    TSeriesPointer& pointer = *fPointer;
    canvas.ApplyChartPen(pointer.Pen());
    if (pointer.Pen().Visible() && pointer.Pen().Color() == clDefault)
        canvas.Pen().Color = color;
    TCanvasBrush& brush = canvas.Brush();
    brush.Bitmap = pointer.Brush().Bitmap();
    brush.Style = pointer.Brush().Style();
    brush.Color = pointer.Brush().Color() == clDefault ? color : pointer.Brush().Color();
    const TSeriesPointerStyle style
        = OnGetPointerStyle ? OnGetPointerStyle(*this, index) : pointer.Style();
    DrawPointerShape(canvas, style, x, y, pointer.HorizSize(), pointer.VertSize(), color);
}
