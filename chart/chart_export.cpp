#include "chart/chart_panel.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>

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
    QImage bitmap(std::max(0, rect.Width()), std::max(0, rect.Height()), QImage::Format_RGB32);
    const UnbufferedRender unbuffered(*this);
    if (bitmap.isNull())
        return bitmap;
    bitmap.fill(ToQColor(backColor));
    RenderTo(&bitmap, rect);
    return bitmap;
}

// The clipboard keeps its own copy of the image; Qt's clipboard has no
// failure to open, and the local image goes with this scope in every case.
void TCustomChartPanel::CopyImageToClipboard()
{
    const QImage bitmap = RenderToBitmap(clWhite, ExportRect());
    QGuiApplication::clipboard()->setImage(bitmap);
}
