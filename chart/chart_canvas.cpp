#include "chart/chart_canvas.h"

#include "chart/thin_line.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPolygon>

#include <algorithm>
#include <vector>

namespace {

Qt::PenStyle ToQtPenStyle(TPenStyle style)
{
    switch (style) {
    case psDash:
        return Qt::DashLine;
    case psDot:
        return Qt::DotLine;
    case psDashDot:
        return Qt::DashDotLine;
    case psDashDotDot:
        return Qt::DashDotDotLine;
    case psClear:
        return Qt::NoPen;
    default:
        return Qt::SolidLine;
    }
}

Qt::BrushStyle ToQtBrushStyle(TBrushStyle style)
{
    switch (style) {
    case bsClear:
        return Qt::NoBrush;
    case bsHorizontal:
        return Qt::HorPattern;
    case bsVertical:
        return Qt::VerPattern;
    case bsFDiagonal:
        return Qt::FDiagPattern;
    case bsBDiagonal:
        return Qt::BDiagPattern;
    case bsCross:
        return Qt::CrossPattern;
    case bsDiagCross:
        return Qt::DiagCrossPattern;
    default:
        return Qt::SolidPattern;
    }
}

QPainter::CompositionMode ToCompositionMode(TPenMode mode)
{
    switch (mode) {
    case pmXor:
        return QPainter::RasterOp_SourceXorDestination;
    case pmNotXor:
        return QPainter::RasterOp_NotSourceXorDestination;
    case pmNot:
        return QPainter::RasterOp_NotDestination;
    case pmMask:
        return QPainter::RasterOp_SourceAndDestination;
    case pmMerge:
        return QPainter::RasterOp_SourceOrDestination;
    default:
        return QPainter::CompositionMode_SourceOver;
    }
}

QRect ToQRect(const TRect& r)
{
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}

// A surface with more device pixels than logical ones (a high-resolution
// screen, or an image made for one).
bool IsScaled(const QPainter& painter)
{
    return painter.device() && painter.device()->devicePixelRatio() != 1.0;
}

// Pixel (x, y) covers x..x+1 and y..y+1; a vector line through its centre
// lies where the screen's line sets the pixel.
QPointF PixelCentre(TPoint p)
{
    return {p.X + 0.5, p.Y + 0.5};
}

} // namespace

TChartCanvas::TChartCanvas()
{
    fFont.Font = TChartFont().ToQFont();
}

TChartCanvas::~TChartCanvas()
{
    ReleaseSurface();
}

void TChartCanvas::Attach(QPaintDevice* surface)
{
    ReleaseSurface();
    fSurface = surface;
    fClipping = false;
    fVectorSurfaceRefused = false;
}

void TChartCanvas::ReleaseSurface()
{
    if (fPainter && fPainter->isActive()) {
        FlushPolyline();
        fPainter->end();
    }
    fPainter.reset();
}

void TChartCanvas::SetVectorMode(bool on, const QTransform& transform)
{
    fVectorMode = on;
    fVectorTransform = transform;
    fVectorSurfaceRefused = false;
}

// Every drawing operation but a vector line ends the pending polyline first,
// so that the drawing keeps its order.
QPainter* TChartCanvas::Painter()
{
    FlushPolyline();
    return OpenPainter();
}

QPainter* TChartCanvas::OpenPainter()
{
    if (fPainter && fPainter->isActive())
        return fPainter.get();
    // A vector surface that refused once (a writer that cannot start) is
    // not asked again for every shape of the render.
    if (!fSurface || fSurface->paintingActive() || (fVectorMode && fVectorSurfaceRefused))
        return nullptr;
    fPainter = std::make_unique<QPainter>();
    if (!fPainter->begin(fSurface)) {
        fPainter.reset();
        ++fPainterFailures;
        fVectorSurfaceRefused = fVectorMode;
        return nullptr;
    }
    fPainter->setRenderHint(QPainter::Antialiasing, false);
    // The clip below is in the chart's pixels, so the transform comes first.
    if (fVectorMode)
        fPainter->setTransform(fVectorTransform);
    if (fClipping)
        fPainter->setClipRect(ToQRect(fClip));
    return fPainter.get();
}

void TChartCanvas::SetFont(const TChartFont& font)
{
    fFont.Font = font.ToQFont();
    fFont.Color = font.Color();
}

QPen TChartCanvas::MakePen() const
{
    if (fPen.Style == psClear)
        return QPen(Qt::NoPen);
    QPen pen(ToQColor(fPen.Color));
    if (fPen.Width <= 1) {
        // A one-pixel cosmetic pen with a flat cap leaves out the end pixel
        // of a line, as the chart's lines require.
        pen.setWidth(1);
        pen.setCosmetic(true);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::BevelJoin);
        if (fPen.SmallDots)
            pen.setDashPattern({1.0, 1.0});
        else
            pen.setStyle(ToQtPenStyle(fPen.Style));
    } else {
        // Wide pens end and join round.
        pen.setWidth(fPen.Width);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        pen.setStyle(ToQtPenStyle(fPen.Style));
    }
    return pen;
}

// On a vector surface a one-pixel pen is one unit wide and keeps the runs of
// the screen's thin lines (dash 18/6 and so on); wider pens are as on the
// screen.
QPen TChartCanvas::MakeVectorPen() const
{
    QPen pen = MakePen();
    if (pen.style() == Qt::NoPen || fPen.Width > 1)
        return pen;
    pen.setCosmetic(false);
    const std::span<const int> lengths
        = DashLengths(fPen.SmallDots ? DashPattern::SmallDots : ThinPenPattern(fPen.Style));
    if (lengths.empty())
        pen.setStyle(Qt::SolidLine);
    else
        pen.setDashPattern(QList<qreal>(lengths.begin(), lengths.end()));
    return pen;
}

QBrush TChartCanvas::MakeBrush() const
{
    if (!fBrush.Bitmap.isNull())
        return QBrush(fBrush.Bitmap);
    return QBrush(ToQColor(fBrush.Color), ToQtBrushStyle(fBrush.Style));
}

void TChartCanvas::PreparePainter(QPainter& painter) const
{
    QPen pen = fVectorMode ? MakeVectorPen() : MakePen();
    // A one-pixel pen is one logical pixel wide on a scaled surface too.
    if (pen.isCosmetic() && IsScaled(painter))
        pen.setCosmetic(false);
    painter.setPen(pen);
    painter.setBrush(MakeBrush());
    painter.setCompositionMode(ToCompositionMode(fPen.Mode));
    // Qt's opaque mode also changes how outlines are stroked (a small
    // ellipse comes out ragged), so the opaque backgrounds of text and
    // hatched fills are painted by hand instead.
    painter.setBackgroundMode(Qt::TransparentMode);
}

void TChartCanvas::FillRectWithBrush(QPainter& painter, const QRect& area) const
{
    const bool hatched
        = fBrush.Style != bsSolid && fBrush.Style != bsClear && fBrush.Bitmap.isNull();
    if (hatched && fBackMode == OPAQUE)
        painter.fillRect(area, ToQColor(fBackColor));
    painter.fillRect(area, painter.brush());
}

// A closed outline has no end pixel to leave out; the flat cap of one-pixel
// lines would open gaps in the flattened curve of a small ellipse.
void TChartCanvas::ClosedOutline(QPainter& painter) const
{
    QPen pen = painter.pen();
    if (pen.style() != Qt::NoPen && fPen.Width <= 1) {
        pen.setCapStyle(Qt::SquareCap);
        painter.setPen(pen);
    }
}

void TChartCanvas::ApplyChartPen(const TChartPen& pen)
{
    if (!pen.Visible()) {
        fPen.Style = psClear;
        return;
    }
    fPen.Color = pen.Color();
    fPen.Width = pen.Width();
    fPen.Style = pen.Style();
    fPen.Mode = pen.Mode();
    fPen.SmallDots = pen.SmallDots() && pen.Width() == 1;
}

void TChartCanvas::ResetDrawingState()
{
    fPen = TCanvasPen {};
    fBrush = TCanvasBrush {};
    fFont.Color = clBlack;
    fFont.Font.setPixelSize(MulDiv(10, ScreenPixelsPerInch, 72));
    fBackColor = clWhite;
    fBackMode = TRANSPARENT;
}

int TChartCanvas::MeasureTextWidth(const QString& text) const
{
    return QFontMetrics(fFont.Font).horizontalAdvance(text);
}

int TChartCanvas::MeasureTextHeight(const QString& text) const
{
    return text.isEmpty() ? 0 : QFontMetrics(fFont.Font).height();
}

int TChartCanvas::LineHeight() const
{
    return MeasureTextHeight(QStringLiteral("W"));
}

void TChartCanvas::DrawAlignedText(QPainter& painter, int x, int y, const QString& text) const
{
    const QFontMetrics metrics(fFont.Font);
    const int width = metrics.horizontalAdvance(text);
    const int height = metrics.height();
    int left = x;
    if ((fTextAlign & TA_HORIZONTAL_MASK) == TA_CENTER)
        left = x - width / 2;
    else if ((fTextAlign & TA_HORIZONTAL_MASK) == TA_RIGHT)
        left = x - width;
    int top = y;
    if ((fTextAlign & TA_VERTICAL_MASK) == TA_BASELINE)
        top = y - metrics.ascent();
    else if ((fTextAlign & TA_VERTICAL_MASK) == TA_BOTTOM)
        top = y - height;
    if (fBackMode == OPAQUE)
        painter.fillRect(QRect(left, top, width, height), ToQColor(fBackColor));
    painter.setFont(fFont.Font);
    painter.setPen(ToQColor(fFont.Color));
    painter.drawText(left, top + metrics.ascent(), text);
}

void TChartCanvas::DrawText(int x, int y, const QString& text)
{
    QPainter* painter = Painter();
    if (!painter || text.isEmpty())
        return;
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    DrawAlignedText(*painter, x, y, text);
}

void TChartCanvas::DrawRotatedText(int x, int y, int angle, const QString& text)
{
    fBrush.Style = bsClear;
    if (angle > 360)
        angle -= 360;
    QPainter* painter = Painter();
    if (!painter || text.isEmpty())
        return;
    painter->save();
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->translate(x, y);
    // Counter-clockwise on screen is a negative angle in Qt's y-down frame.
    painter->rotate(-angle);
    DrawAlignedText(*painter, 0, 0, text);
    painter->restore();
}

void TChartCanvas::DrawFrameRect(int x0, int y0, int x1, int y1)
{
    if (x1 < x0)
        std::swap(x0, x1);
    if (y1 < y0)
        std::swap(y0, y1);
    const int width = x1 - x0;
    const int height = y1 - y0;
    QPainter* painter = Painter();
    if (!painter || width <= 0 || height <= 0)
        return;
    PreparePainter(*painter);
    const QRect area(x0, y0, width, height);
    if (fBrush.Style != bsClear || !fBrush.Bitmap.isNull())
        FillRectWithBrush(*painter, area);
    if (fPen.Style == psClear)
        return;
    painter->setBrush(Qt::NoBrush);
    // A one-pixel outline of QRect(x, y, w, h) covers x..x+w: one less than
    // the area so that the outline runs on its last column and row.
    if (width == 1 || height == 1) {
        painter->fillRect(area, ToQColor(fPen.Color));
    } else if (fVectorMode) {
        painter->drawRect(QRectF(x0 + 0.5, y0 + 0.5, width - 1, height - 1));
    } else if (fPen.Width <= 1 && IsScaled(*painter)) {
        // The outline's pixels as thin lines round the four corners.
        const TPoint corners[] = {{x0, y0}, {x1 - 1, y0}, {x1 - 1, y1 - 1}, {x0, y1 - 1}};
        for (int i = 0; i < 4; ++i)
            DrawThinLine(*painter, corners[i], corners[(i + 1) % 4]);
    } else {
        painter->drawRect(QRect(x0, y0, width - 1, height - 1));
    }
}

void TChartCanvas::FillArea(const TRect& rect)
{
    QPainter* painter = Painter();
    if (!painter || rect.IsEmpty())
        return;
    PreparePainter(*painter);
    FillRectWithBrush(*painter, ToQRect(rect));
}

void TChartCanvas::MovePen(int x, int y)
{
    fPenPos = {x, y};
}

void TChartCanvas::DrawLineTo(int x, int y)
{
    const TPoint from = fPenPos;
    fPenPos = {x, y};
    if (from == fPenPos || fPen.Style == psClear)
        return;
    if (fVectorMode) {
        AddVectorSegment(from, fPenPos);
        return;
    }
    QPainter* painter = Painter();
    if (!painter)
        return;
    PreparePainter(*painter);
    if (fPen.Width > 1)
        painter->drawLine(from.X, from.Y, x, y);
    else
        DrawThinLine(*painter, from, fPenPos);
}

void TChartCanvas::AddVectorSegment(TPoint from, TPoint to)
{
    if (!OpenPainter())
        return;
    const QPen pen = MakeVectorPen();
    const QPointF start = PixelCentre(from);
    if (!fPolyline.Continues(start, pen)) {
        FlushPolyline();
        fPolyline.Start(start, pen);
    }
    fPolyline.Add(PixelCentre(to));
}

void TChartCanvas::FlushPolyline()
{
    if (!fPolyline.IsEmpty() && fPainter && fPainter->isActive())
        fPolyline.Flush(*fPainter, VectorClip());
}

// The clip rectangle excludes Right and Bottom pixels, which is where its
// continuous edges lie.
std::optional<QRectF> TChartCanvas::VectorClip() const
{
    if (!fClipping)
        return std::nullopt;
    return QRectF(fClip.Left, fClip.Top, fClip.Width(), fClip.Height());
}

// Qt's own one-pixel lines leave out the right or bottom end whichever way
// they run; the chart needs the end pixel left out, so thin lines are
// rasterised by ThinLinePixels and set as points.
void TChartCanvas::DrawThinLine(QPainter& painter, TPoint from, TPoint to) const
{
    const DashPattern pattern
        = fPen.SmallDots ? DashPattern::SmallDots : ThinPenPattern(fPen.Style);
    const std::vector<QPoint> points = ThinLinePixels(from, to, pattern);
    if (IsScaled(painter)) {
        // Each pixel of the line is a logical pixel: a block of device pixels.
        const QColor color = ToQColor(fPen.Color);
        for (const QPoint& p : points)
            painter.fillRect(QRect(p, QSize(1, 1)), color);
        return;
    }
    QPen pen(ToQColor(fPen.Color), 1);
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    painter.drawPoints(points.data(), static_cast<int>(points.size()));
}

void TChartCanvas::DrawSegment(int x0, int y0, int x1, int y1)
{
    MovePen(x0, y0);
    DrawLineTo(x1, y1);
}

void TChartCanvas::DrawHorizontalSegment(int x0, int x1, int y)
{
    DrawSegment(x0, y, x1, y);
}

void TChartCanvas::DrawVerticalSegment(int x, int y0, int y1)
{
    DrawSegment(x, y0, x, y1);
}

void TChartCanvas::DrawEllipse(int x0, int y0, int x1, int y1)
{
    if (x1 < x0)
        std::swap(x0, x1);
    if (y1 < y0)
        std::swap(y0, y1);
    QPainter* painter = Painter();
    if (!painter || x1 - x0 <= 0 || y1 - y0 <= 0)
        return;
    PreparePainter(*painter);
    // As with rectangles, Qt's box for the ellipse includes its far edge. A
    // wide pen is centred on the outline; half a pixel of offset keeps its
    // ring symmetric about the box's centre.
    const double offset = fVectorMode || (fPen.Style != psClear && fPen.Width > 1) ? 0.5 : 0.0;
    ClosedOutline(*painter);
    painter->drawEllipse(QRectF(x0 + offset, y0 + offset, x1 - x0 - 1, y1 - y0 - 1));
}

void TChartCanvas::DrawPolygon(std::span<const TPoint> points)
{
    QPainter* painter = Painter();
    if (!painter || points.empty())
        return;
    PreparePainter(*painter);
    if (fVectorMode) {
        QPolygonF centres;
        for (const TPoint& p : points)
            centres << PixelCentre(p);
        painter->drawPolygon(centres);
        return;
    }
    QPolygon polygon;
    polygon.reserve(static_cast<int>(points.size()));
    for (const TPoint& p : points)
        polygon << QPoint(p.X, p.Y);
    if (fPen.Style == psClear || fPen.Width > 1) {
        painter->drawPolygon(polygon);
        return;
    }
    // Qt's thin outline can drop a vertex; the edges are drawn as thin
    // lines instead, each from its own vertex, so that every vertex is set.
    painter->setPen(Qt::NoPen);
    painter->drawPolygon(polygon);
    for (std::size_t i = 0; i < points.size(); ++i)
        DrawThinLine(*painter, points[i], points[(i + 1) % points.size()]);
}

void TChartCanvas::DrawPolyline(std::span<const TPoint> points)
{
    if (points.empty())
        return;
    MovePen(points.front().X, points.front().Y);
    for (std::size_t i = 1; i < points.size(); ++i)
        DrawLineTo(points[i].X, points[i].Y);
}

void TChartCanvas::SetPixelColor(int x, int y, TColor color)
{
    QPainter* painter = Painter();
    if (!painter)
        return;
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->fillRect(QRect(x, y, 1, 1), ToQColor(color));
}

void TChartCanvas::DrawBevelFrame(TRect& rect, TColor topColor, TColor bottomColor, int width)
{
    fPen.Width = 1;
    fPen.Style = psSolid;
    fPen.SmallDots = false;
    --rect.Right;
    --rect.Bottom;
    for (int i = 0; i < width; ++i) {
        fPen.Color = topColor;
        const TPoint topLeft[]
            = {{rect.Left, rect.Bottom}, {rect.Left, rect.Top}, {rect.Right, rect.Top}};
        DrawPolyline(topLeft);
        fPen.Color = bottomColor;
        const TPoint bottomRight[]
            = {{rect.Right, rect.Top}, {rect.Right, rect.Bottom}, {rect.Left - 1, rect.Bottom}};
        DrawPolyline(bottomRight);
        rect = {rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1};
    }
    ++rect.Right;
    ++rect.Bottom;
}

void TChartCanvas::DrawPicture(int x, int y, const QImage& picture)
{
    QPainter* painter = Painter();
    if (painter && !picture.isNull())
        painter->drawImage(x, y, picture);
}

void TChartCanvas::StretchPicture(const TRect& rect, const QImage& picture)
{
    QPainter* painter = Painter();
    if (painter && !picture.isNull() && !rect.IsEmpty())
        painter->drawImage(ToQRect(rect), picture);
}

void TChartCanvas::GradientFill(
    const TRect& rect, TColor startColor, TColor endColor, bool vertical)
{
    QPainter* painter = Painter();
    if (!painter || rect.IsEmpty())
        return;
    QLinearGradient gradient(
        rect.Left, rect.Top, vertical ? rect.Left : rect.Right, vertical ? rect.Bottom : rect.Top);
    gradient.setColorAt(0, ToQColor(startColor));
    gradient.setColorAt(1, ToQColor(endColor));
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->fillRect(ToQRect(rect), gradient);
}

void TChartCanvas::ClipToRect(const TRect& rect)
{
    FlushPolyline();
    fClip = fClipping ? IntersectRects(fClip, rect) : rect;
    fClipping = true;
    if (fPainter && fPainter->isActive())
        fPainter->setClipRect(ToQRect(fClip));
}

void TChartCanvas::RemoveClip()
{
    FlushPolyline();
    fClipping = false;
    if (fPainter && fPainter->isActive())
        fPainter->setClipping(false);
}
