#pragma once
#include "chart/canvas_3d.h"
#include "chart/chart_font.h"
#include "chart/chart_types.h"
#include "chart/view3d_options.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

enum TPanelBevel { bvNone, bvLowered, bvRaised, bvSpace };

// Width and line count of a text whose lines are separated by CR (code 13).
struct TTextExtent {
    int Width = 0;
    int Lines = 0;
};

// The chart control: the canvas, the margins, the 3-D switch, off-screen
// buffering and the rendering of the whole chart onto any surface. A repaint
// request marks the cache dirty and asks Qt for a later paint; Qt merges the
// requests made before the next paint into one render.
class TCustomChartPanel : public QWidget {
public:
    explicit TCustomChartPanel(QWidget* parent = nullptr);
    ~TCustomChartPanel() override;

    TColor Color() const { return fColor; }
    void SetColor(TColor value);
    TPanelBevel BevelOuter() const { return fBevelOuter; }
    void SetBevelOuter(TPanelBevel value);
    TPanelBevel BevelInner() const { return fBevelInner; }
    void SetBevelInner(TPanelBevel value);
    int BevelWidth() const { return fBevelWidth; }
    void SetBevelWidth(int value);
    int BorderWidth() const { return fBorderWidth; }
    void SetBorderWidth(int value);
    int MarginLeft() const { return fMarginLeft; }
    void SetMarginLeft(int value);
    int MarginTop() const { return fMarginTop; }
    void SetMarginTop(int value);
    int MarginRight() const { return fMarginRight; }
    void SetMarginRight(int value);
    int MarginBottom() const { return fMarginBottom; }
    void SetMarginBottom(int value);
    bool View3D() const { return fView3D; }
    void SetView3D(bool value);
    int Chart3DPercent() const { return fChart3DPercent; }
    // Raises ChartException outside 1..100.
    void SetChart3DPercent(int value);
    TView3DOptions& View3DOptions() { return *fView3DOptions; }
    bool Monochrome() const;
    void SetMonochrome(bool value);
    bool UseOffscreenBuffer() const;
    void SetUseOffscreenBuffer(bool value);
    bool Printing() const { return fPrinting; }
    void SetPrinting(bool value) { fPrinting = value; }

    TChartCanvas3D* Canvas() const { return fCanvas.get(); }
    const TRect& PanelRect() const { return fPanelRect; }
    const TRect& ChartRect() const { return fChartRect; }
    // Working layout state: the rectangle is recomputed on every render.
    void SetChartRect(const TRect& rect) { fChartRect = rect; }
    int ChartWidth() const { return fChartWidth; }
    int ChartHeight() const { return fChartHeight; }
    int ChartXCenter() const { return fChartXCenter; }
    int ChartYCenter() const { return fChartYCenter; }
    int Width3D() const { return fWidth3D; }
    int SeriesWidth3D() const { return fSeriesWidth3D; }

    // Mark the cache dirty and ask Qt for a later paint (ignored while the
    // repaint-enabled flag is off, during construction).
    void RequestRepaint();
    // The handler given to owned pens, brushes and fonts.
    std::function<void()> ChangeNotifier();

    // How many full renders ran (to observe that requests merge into one).
    int RenderCount() const { return fRenderCount; }

    void RenderTo(QPaintDevice* surface, const TRect& rect);
    virtual void RenderContents(const TRect& panelRect) = 0;
    void DrawPanelBorder(const TRect& rect);
    // Make a font the canvas font.
    void ApplyFont(const TChartFont& font);
    TTextExtent MultiLineTextExtent(const QString& text) const;
    void UpdateChartRectMetrics();

    virtual TRect ExportRect() const;
    QImage RenderToBitmap(TColor backColor, const TRect& rect);
    // The same at pixelRatio device pixels per logical pixel, drawn as the
    // window on a screen of that ratio draws it.
    QImage RenderToBitmap(TColor backColor, const TRect& rect, qreal pixelRatio);
    // The chart laid out for rect's size and drawn onto surface in the
    // canvas's vector mode, transform mapping its pixels onto the surface.
    // False when the surface could not be painted on.
    bool RenderVectorTo(QPaintDevice* surface, const TRect& rect, const QTransform& transform);
    void CopyImageToClipboard();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

    TRect fPanelRect;
    TRect fChartRect;
    int fChartWidth = 0;
    int fChartHeight = 0;
    int fChartXCenter = 0;
    int fChartYCenter = 0;
    int fWidth3D = 0;
    int fSeriesWidth3D = 0;

private:
    void ComputeChartRect();

    std::unique_ptr<TChartCanvas3D> fCanvas;
    std::unique_ptr<TView3DOptions> fView3DOptions;
    TColor fColor = clBtnFace;
    TPanelBevel fBevelOuter = bvRaised;
    TPanelBevel fBevelInner = bvNone;
    int fBevelWidth = 1;
    int fBorderWidth = 0;
    int fMarginLeft = 3;
    int fMarginTop = 4;
    int fMarginRight = 3;
    int fMarginBottom = 4;
    bool fView3D = true;
    int fChart3DPercent = 15;
    bool fPrinting = false;
    bool fRepaintEnabled = false;
    int fRenderCount = 0;
};
