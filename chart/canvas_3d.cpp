#include "chart/canvas_3d.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

TChartCanvas3D::TChartCanvas3D() = default;

void TChartCanvas3D::DiscardImage()
{
    if (Surface() == &fImage)
        Attach(nullptr);
    fImage = QImage();
}

void TChartCanvas3D::SetMonochrome(bool value)
{
    if (!StoreChanged(fMonochrome, value))
        return;
    DiscardImage();
    fDirty = true;
    if (fRepaintRequest)
        fRepaintRequest();
}

void TChartCanvas3D::SetUseOffscreenBuffer(bool value)
{
    if (!StoreChanged(fUseBuffer, value))
        return;
    if (!value) {
        DiscardImage();
        fDirty = true;
    }
}

// With 3D off the projection leaves x and y as they are and ignores z. The
// 3-D projection itself is not built: this program draws flat charts only.
TPoint TChartCanvas3D::Calculate2DPosition(int x, int y, int) const
{
    return {x, y};
}

void TChartCanvas3D::MovePen3D(int x, int y, int z)
{
    const TPoint p = Calculate2DPosition(x, y, z);
    MovePen(p.X, p.Y);
}

void TChartCanvas3D::DrawLineTo3D(int x, int y, int z)
{
    const TPoint p = Calculate2DPosition(x, y, z);
    DrawLineTo(p.X, p.Y);
}

void TChartCanvas3D::DrawSegment3D(int x0, int y0, int x1, int y1, int z)
{
    MovePen3D(x0, y0, z);
    DrawLineTo3D(x1, y1, z);
}

void TChartCanvas3D::DrawHorizontalSegment3D(int x0, int x1, int y, int z)
{
    DrawSegment3D(x0, y, x1, y, z);
}

void TChartCanvas3D::DrawVerticalSegment3D(int x, int y0, int y1, int z)
{
    DrawSegment3D(x, y0, x, y1, z);
}

void TChartCanvas3D::DrawDepthSegment3D(int x, int y, int z0, int z1)
{
    MovePen3D(x, y, z0);
    DrawLineTo3D(x, y, z1);
}

void TChartCanvas3D::DrawText3D(int x, int y, int z, const QString& text)
{
    const TPoint p = Calculate2DPosition(x, y, z);
    DrawText(p.X, p.Y, text);
}

void TChartCanvas3D::DrawRotatedText3D(int x, int y, int z, int angle, const QString& text)
{
    const TPoint p = Calculate2DPosition(x, y, z);
    DrawRotatedText(p.X, p.Y, angle, text);
}

void TChartCanvas3D::DrawRectangle3D(const TRect& rect, int z)
{
    // The closed four-point polygon: right and bottom edges included.
    const TPoint corners[] = {Calculate2DPosition(rect.Left, rect.Top, z),
        Calculate2DPosition(rect.Right, rect.Top, z),
        Calculate2DPosition(rect.Right, rect.Bottom, z),
        Calculate2DPosition(rect.Left, rect.Bottom, z)};
    DrawPolygon(corners);
}

void TChartCanvas3D::DrawEllipse3D(int x0, int y0, int x1, int y1, int z)
{
    const TPoint a = Calculate2DPosition(x0, y0, z);
    const TPoint b = Calculate2DPosition(x1, y1, z);
    DrawEllipse(a.X, a.Y, b.X + 1, b.Y + 1);
}

void TChartCanvas3D::DrawPolygon3D(std::span<const TPoint> points, int z)
{
    std::vector<TPoint> projected;
    projected.reserve(points.size());
    for (const TPoint& p : points)
        projected.push_back(Calculate2DPosition(p.X, p.Y, z));
    DrawPolygon(projected);
}

void TChartCanvas3D::SetPixelColor3D(int x, int y, int z, TColor color)
{
    const TPoint p = Calculate2DPosition(x, y, z);
    SetPixelColor(p.X, p.Y, color);
}

void TChartCanvas3D::ClipToChart(const TRect& rect, int, int)
{
    ClipToRect({rect.Left + 1, rect.Top + 1, rect.Right, rect.Bottom - 1});
}

void TChartCanvas3D::FrontPlaneBegin()
{
    fSaved3D = fView3D;
    fView3D = false;
}

void TChartCanvas3D::FrontPlaneEnd()
{
    fView3D = fSaved3D;
}

// Flat charts have no projection to set up.
void TChartCanvas3D::Projection(int, const TRect&) { }

TRect TChartCanvas3D::BeginFrame(
    QPaintDevice* target, const TView3DOptions*, bool view3D, const TRect& targetRect)
{
    fView3D = view3D;
    if (!fUseBuffer) {
        Attach(target);
        return targetRect;
    }
    // The image has the target's device pixels, and the drawing in logical
    // pixels is scaled onto them, so that lines and text keep the target's
    // full resolution.
    const int width = std::max(1, targetRect.Width());
    const int height = std::max(1, targetRect.Height());
    const qreal ratio = target ? target->devicePixelRatio() : 1.0;
    const QSize pixels(
        static_cast<int>(std::ceil(width * ratio)), static_cast<int>(std::ceil(height * ratio)));
    if (!fImage.isNull() && (fImage.size() != pixels || fImage.devicePixelRatio() != ratio))
        DiscardImage();
    if (fImage.isNull()) {
        fImage = QImage(pixels, QImage::Format_RGB32);
        fImage.setDevicePixelRatio(ratio);
        fImage.fill(Qt::white);
        ++fImageCreations;
    }
    Attach(&fImage);
    return {0, 0, width, height};
}

void TChartCanvas3D::PresentFrame(
    QPaintDevice* target, QPaintDevice* panelSurface, const TRect& targetRect)
{
    if (fUseBuffer) {
        Attach(nullptr);
        if (target && !target->paintingActive()) {
            QPainter painter(target);
            painter.drawImage(targetRect.Left, targetRect.Top,
                fMonochrome ? fImage.convertToFormat(QImage::Format_Mono) : fImage);
        }
        fDirty = false;
    }
    Attach(panelSurface);
}

bool TChartCanvas3D::RepaintFromCache()
{
    if (fDirty || fImage.isNull())
        return false;
    QPainter* painter = Painter();
    if (painter)
        painter->drawImage(
            0, 0, fMonochrome ? fImage.convertToFormat(QImage::Format_Mono) : fImage);
    return true;
}
