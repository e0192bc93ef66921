#pragma once
#include "chart/chart_canvas.h"

#include <QImage>

#include <functional>
#include <span>

class QPaintDevice;
class TView3DOptions;

// The depth forms of the drawing operations and the frame of a render. With
// 3D off a depth form is its 2-D operation at the same x and y, except that
// the rectangle and the ellipse with depth include their right and bottom
// edges.
class TCanvas3D : public TChartCanvas {
public:
    virtual TPoint Calculate2DPosition(int x, int y, int z) const = 0;
    virtual void MovePen3D(int x, int y, int z) = 0;
    virtual void DrawLineTo3D(int x, int y, int z) = 0;
    virtual void DrawSegment3D(int x0, int y0, int x1, int y1, int z) = 0;
    virtual void DrawHorizontalSegment3D(int x0, int x1, int y, int z) = 0;
    virtual void DrawVerticalSegment3D(int x, int y0, int y1, int z) = 0;
    virtual void DrawDepthSegment3D(int x, int y, int z0, int z1) = 0;
    virtual void DrawText3D(int x, int y, int z, const QString& text) = 0;
    virtual void DrawRotatedText3D(int x, int y, int z, int angle, const QString& text) = 0;
    virtual void DrawRectangle3D(const TRect& rect, int z) = 0;
    virtual void DrawEllipse3D(int x0, int y0, int x1, int y1, int z) = 0;
    virtual void DrawPolygon3D(std::span<const TPoint> points, int z) = 0;
    virtual void SetPixelColor3D(int x, int y, int z, TColor color) = 0;
    // In 2D: ClipToRect (Left + 1, Top + 1, Right, Bottom - 1); depth ignored.
    virtual void ClipToChart(const TRect& rect, int z0, int z1) = 0;

    virtual void FrontPlaneBegin() = 0;
    virtual void FrontPlaneEnd() = 0;
    virtual void Projection(int maxDepth, const TRect& chartRect) = 0;

    // The 3-D options go with a frame; flat charts do not read them.
    virtual TRect BeginFrame(
        QPaintDevice* target, const TView3DOptions* options, bool view3D, const TRect& targetRect)
        = 0;
    virtual void PresentFrame(
        QPaintDevice* target, QPaintDevice* panelSurface, const TRect& targetRect)
        = 0;
    virtual bool RepaintFromCache() = 0;
    virtual void MarkDirty() = 0;
};

// The chart's canvas: 2-D drawing, the depth forms in 2D, and the off-screen
// image that caches the last buffered render (clean until MarkDirty).
class TChartCanvas3D : public TCanvas3D {
public:
    TChartCanvas3D();

    bool Monochrome() const { return fMonochrome; }
    // A change discards the off-screen image, marks dirty and calls OnRepaintRequest.
    void SetMonochrome(bool value);
    bool UseOffscreenBuffer() const { return fUseBuffer; }
    // Switching buffering off discards the off-screen image and marks dirty.
    void SetUseOffscreenBuffer(bool value);
    bool IsDirty() const { return fDirty; }
    const QImage& OffscreenImage() const { return fImage; }
    // How many times the off-screen image was created (observable cache reuse).
    int ImageCreations() const { return fImageCreations; }
    void SetOnRepaintRequest(std::function<void()> request)
    {
        fRepaintRequest = std::move(request);
    }

    bool View3D() const { return fView3D; }

    TPoint Calculate2DPosition(int x, int y, int z) const override;
    void MovePen3D(int x, int y, int z) override;
    void DrawLineTo3D(int x, int y, int z) override;
    void DrawSegment3D(int x0, int y0, int x1, int y1, int z) override;
    void DrawHorizontalSegment3D(int x0, int x1, int y, int z) override;
    void DrawVerticalSegment3D(int x, int y0, int y1, int z) override;
    void DrawDepthSegment3D(int x, int y, int z0, int z1) override;
    void DrawText3D(int x, int y, int z, const QString& text) override;
    void DrawRotatedText3D(int x, int y, int z, int angle, const QString& text) override;
    void DrawRectangle3D(const TRect& rect, int z) override;
    void DrawEllipse3D(int x0, int y0, int x1, int y1, int z) override;
    void DrawPolygon3D(std::span<const TPoint> points, int z) override;
    void SetPixelColor3D(int x, int y, int z, TColor color) override;
    void ClipToChart(const TRect& rect, int z0, int z1) override;

    void FrontPlaneBegin() override;
    void FrontPlaneEnd() override;
    void Projection(int maxDepth, const TRect& chartRect) override;

    TRect BeginFrame(QPaintDevice* target, const TView3DOptions* options, bool view3D,
        const TRect& targetRect) override;
    void PresentFrame(
        QPaintDevice* target, QPaintDevice* panelSurface, const TRect& targetRect) override;
    bool RepaintFromCache() override;
    void MarkDirty() override { fDirty = true; }

private:
    void DiscardImage();

    QImage fImage;
    int fImageCreations = 0;
    bool fUseBuffer = true;
    bool fDirty = true;
    bool fMonochrome = false;
    bool fView3D = false;
    bool fSaved3D = false;
    std::function<void()> fRepaintRequest;
};
