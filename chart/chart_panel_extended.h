#pragma once
#include "chart/chart_gradient.h"
#include "chart/chart_panel.h"

#include <QImage>

#include <memory>

enum TBackImageMode { pbmStretch, pbmTile, pbmCenter };
enum TPanningMode { pmNone, pmHorizontal, pmVertical, pmBoth };

// State of a zoom or panning drag (zoom and panning are off in this program).
struct TZoomPanningRecord {
    bool Active = false;
    int X0 = 0;
    int Y0 = 0;
    int X1 = 0;
    int Y1 = 0;
};

// Adds the background (gradient or solid colour, picture) and the zoom and
// panning switches.
class TCustomChartPanelExtended : public TCustomChartPanel {
public:
    explicit TCustomChartPanelExtended(QWidget* parent = nullptr);
    ~TCustomChartPanelExtended() override;

    TChartGradient& Gradient() { return *fGradient; }
    const QImage& BackImage() const { return fBackImage; }
    void SetBackImage(const QImage& value);
    TBackImageMode BackImageMode() const { return fBackImageMode; }
    void SetBackImageMode(TBackImageMode value);
    bool AllowZoom() const { return fAllowZoom; }
    void SetAllowZoom(bool value) { fAllowZoom = value; }
    TPanningMode AllowPanning() const { return fAllowPanning; }
    void SetAllowPanning(TPanningMode value) { fAllowPanning = value; }
    bool AnimatedZoom() const { return fAnimatedZoom; }
    void SetAnimatedZoom(bool value) { fAnimatedZoom = value; }
    int AnimatedZoomSteps() const { return fAnimatedZoomSteps; }
    void SetAnimatedZoomSteps(int value) { fAnimatedZoomSteps = value; }
    const TZoomPanningRecord& Zoom() const { return fZoom; }
    const TZoomPanningRecord& Panning() const { return fPanning; }

    virtual void DrawBackImage(const TRect& rect);
    virtual void FillBackground(const TRect& rect);
    virtual void PaintPanel(const TRect& rect);

protected:
    void DrawPictureInRect(const TRect& rect);

private:
    std::unique_ptr<TChartGradient> fGradient;
    QImage fBackImage;
    TBackImageMode fBackImageMode = pbmStretch;
    bool fAllowZoom = true;
    TPanningMode fAllowPanning = pmBoth;
    bool fAnimatedZoom = false;
    int fAnimatedZoomSteps = 8;
    TZoomPanningRecord fZoom;
    TZoomPanningRecord fPanning;
};
