#pragma once
#include "chart/chart_brush.h"
#include "chart/chart_font.h"
#include "chart/chart_pen.h"
#include "chart/chart_types.h"
#include "chart/vector_polyline.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QTransform>

#include <memory>
#include <optional>
#include <span>

class QPaintDevice;

// Text alignment flags: the anchor point's place in the text's own frame.
inline constexpr unsigned TA_LEFT = 0;
inline constexpr unsigned TA_RIGHT = 2;
inline constexpr unsigned TA_CENTER = 6;
inline constexpr unsigned TA_TOP = 0;
inline constexpr unsigned TA_BOTTOM = 8;
inline constexpr unsigned TA_BASELINE = 24;
inline constexpr unsigned TA_HORIZONTAL_MASK = 6;
inline constexpr unsigned TA_VERTICAL_MASK = 24;

// Background mode codes: whether text and hatched fills paint their background.
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

// The surface's current pen, brush and font.
struct TCanvasPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = psSolid;
    TPenMode Mode = pmCopy;
    bool SmallDots = false; // every other pixel along a line
};

struct TCanvasBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
    QImage Bitmap;
};

struct TCanvasFont {
    QFont Font;
    TColor Color = clBlack;
};

// The 2-D drawing operations of the chart over a QPainter, with the chart's
// pixel conventions: rectangles and ellipses cover Left..Right-1 and
// Top..Bottom-1, a line never sets its end pixel, clip rectangles exclude
// Right and Bottom. Antialiasing is off. The painter on the attached surface
// is opened on the first drawing operation and closed by ReleaseSurface or by
// attaching another surface.
class TChartCanvas {
public:
    TChartCanvas();
    virtual ~TChartCanvas();
    TChartCanvas(const TChartCanvas&) = delete;
    TChartCanvas& operator=(const TChartCanvas&) = delete;

    void Attach(QPaintDevice* surface);
    QPaintDevice* Surface() const { return fSurface; }
    void ReleaseSurface();

    // Vector mode, for drawings that keep their shapes (SVG, PDF, a printer):
    // lines and outlines are paths through the centres of their pixels with
    // their dashes, consecutive segments of one pen make one polyline, lines
    // are clipped by the canvas itself, and transform maps the chart's pixels
    // onto the surface. Off, the screen's pixel rules hold. It takes effect
    // with the next painter the canvas opens.
    void SetVectorMode(bool on, const QTransform& transform = QTransform());
    bool VectorMode() const { return fVectorMode; }
    // How many times a surface refused to be painted on (a writer that could
    // not start).
    int PainterFailures() const { return fPainterFailures; }

    TCanvasPen& Pen() { return fPen; }
    TCanvasBrush& Brush() { return fBrush; }
    TCanvasFont& Font() { return fFont; }
    void SetFont(const TChartFont& font);

    virtual int BackMode() const { return fBackMode; }
    virtual void SetBackMode(int mode) { fBackMode = mode; }
    virtual TColor BackColor() const { return fBackColor; }
    virtual void SetBackColor(TColor color) { fBackColor = color; }
    virtual unsigned TextAlign() const { return fTextAlign; }
    virtual void SetTextAlign(unsigned flags) { fTextAlign = flags; }

    // Hidden pen: clear style. SmallDots at width 1: every other pixel.
    // Otherwise colour, width, style and mode of the chart pen.
    void ApplyChartPen(const TChartPen& pen);
    // Pen black/1/solid, brush white solid, font black 10 pt, background
    // white and transparent.
    void ResetDrawingState();

    virtual int MeasureTextWidth(const QString& text) const;
    virtual int MeasureTextHeight(const QString& text) const;
    // The line pitch: the full height of "W" in the current font.
    int LineHeight() const;

    virtual void DrawText(int x, int y, const QString& text);
    // Baseline turned by angle degrees counter-clockwise around (x, y);
    // angles above 360 are reduced by 360.
    virtual void DrawRotatedText(int x, int y, int angle, const QString& text);

    virtual void DrawFrameRect(int x0, int y0, int x1, int y1);
    void DrawFrameRect(const TRect& rect)
    {
        DrawFrameRect(rect.Left, rect.Top, rect.Right, rect.Bottom);
    }
    virtual void FillArea(const TRect& rect);
    virtual void MovePen(int x, int y);
    virtual void DrawLineTo(int x, int y);
    virtual void DrawSegment(int x0, int y0, int x1, int y1);
    virtual void DrawHorizontalSegment(int x0, int x1, int y);
    virtual void DrawVerticalSegment(int x, int y0, int y1);
    virtual void DrawEllipse(int x0, int y0, int x1, int y1);
    // Closed polygon through every point, outline and fill.
    virtual void DrawPolygon(std::span<const TPoint> points);
    // Open polyline through every point; its last pixel is not set.
    void DrawPolyline(std::span<const TPoint> points);
    virtual void SetPixelColor(int x, int y, TColor color);
    // n nested one-pixel outlines; rect ends up inset by n on every side.
    virtual void DrawBevelFrame(TRect& rect, TColor topColor, TColor bottomColor, int width);
    virtual void DrawPicture(int x, int y, const QImage& picture);
    virtual void StretchPicture(const TRect& rect, const QImage& picture);
    // Linear blend from start to end colour, top to bottom or left to right.
    virtual void GradientFill(const TRect& rect, TColor startColor, TColor endColor, bool vertical);

    virtual void ClipToRect(const TRect& rect);
    virtual void RemoveClip();

protected:
    // The painter on the attached surface, or nullptr when it cannot paint
    // (no surface, or a window outside its paint event).
    QPainter* Painter();
    QPen MakePen() const;
    QBrush MakeBrush() const;
    void PreparePainter(QPainter& painter) const;
    void ClosedOutline(QPainter& painter) const;
    void FillRectWithBrush(QPainter& painter, const QRect& area) const;

private:
    QPainter* OpenPainter();
    QPen MakeVectorPen() const;
    std::optional<QRectF> VectorClip() const;
    void AddVectorSegment(TPoint from, TPoint to);
    void FlushPolyline();
    void DrawAlignedText(QPainter& painter, int x, int y, const QString& text) const;
    void DrawThinLine(QPainter& painter, TPoint from, TPoint to) const;

    QPaintDevice* fSurface = nullptr;
    std::unique_ptr<QPainter> fPainter;
    bool fClipping = false;
    TRect fClip;
    TCanvasPen fPen;
    TCanvasBrush fBrush;
    TCanvasFont fFont;
    int fBackMode = OPAQUE;
    TColor fBackColor = clWhite;
    unsigned fTextAlign = TA_LEFT | TA_TOP;
    TPoint fPenPos;
    bool fVectorMode = false;
    QTransform fVectorTransform;
    VectorPolyline fPolyline;
    int fPainterFailures = 0;
    bool fVectorSurfaceRefused = false;
};
