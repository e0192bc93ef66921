#include "chart/chart_panel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>

namespace {

// Switches the panel's off-screen buffering off for one render and back to
// what it was, also when the render is left early. Switching it off
// discards the cached image, so the next window paint renders afresh.
class UnbufferedRender {
public:
    explicit UnbufferedRender(TCustomChartPanel& panel)
        : fPanel(panel)
        , fBuffered(panel.UseOffscreenBuffer())
    {
        fPanel.SetUseOffscreenBuffer(false);
    }
    ~UnbufferedRender() { fPanel.SetUseOffscreenBuffer(fBuffered); }
    UnbufferedRender(const UnbufferedRender&) = delete;
    UnbufferedRender& operator=(const UnbufferedRender&) = delete;

private:
    TCustomChartPanel& fPanel;
    bool fBuffered;
};

} // namespace

// The client rectangle: an export covers the whole control.
TRect TCustomChartPanel::ExportRect() const
{
    return {0, 0, width(), height()};
}

// A new image of the rectangle's size with the chart drawn straight into it,
// laid out for that size exactly as a window of the same size. The image is
// filled with backColor first; the render covers all of it, since the panel
// fills its whole rectangle with its Color before anything else. Neither the
// window nor its repaint state is touched.
QImage TCustomChartPanel::RenderToBitmap(TColor backColor, const TRect& rect)
{
    return RenderToBitmap(backColor, rect, 1.0);
}

// The image has the device pixels of the ratio, as the off-screen image of a
// window on such a screen, so one-pixel lines come out as the same blocks.
QImage TCustomChartPanel::RenderToBitmap(TColor backColor, const TRect& rect, qreal pixelRatio)
{
    const auto devicePixels = [pixelRatio](int logical) {
        return static_cast<int>(std::ceil(std::max(0, logical) * pixelRatio));
    };
    QImage bitmap(devicePixels(rect.Width()), devicePixels(rect.Height()), QImage::Format_RGB32);
    const UnbufferedRender unbuffered(*this);
    if (bitmap.isNull())
        return bitmap;
    bitmap.setDevicePixelRatio(pixelRatio);
    bitmap.fill(ToQColor(backColor));
    RenderTo(&bitmap, rect);
    return bitmap;
}

// Unbuffered, so that the canvas draws straight onto the vector surface; the
// vector mode ends with the render, also when it is left early.
bool TCustomChartPanel::RenderVectorTo(
    QPaintDevice* surface, const TRect& rect, const QTransform& transform)
{
    const UnbufferedRender unbuffered(*this);
    const int failures = Canvas()->PainterFailures();
    Canvas()->SetVectorMode(true, transform);
    const auto screenMode = qScopeGuard([this] { Canvas()->SetVectorMode(false); });
    RenderTo(surface, rect);
    return Canvas()->PainterFailures() == failures;
}

// The clipboard keeps its own copy of the image; Qt's clipboard has no
// failure to open, and the local image goes with this scope in every case.
void TCustomChartPanel::CopyImageToClipboard()
{
    const QImage bitmap = RenderToBitmap(clWhite, ExportRect());
    QGuiApplication::clipboard()->setImage(bitmap);
}
