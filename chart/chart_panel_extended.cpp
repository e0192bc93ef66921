#include "chart/chart_panel_extended.h"

TCustomChartPanelExtended::TCustomChartPanelExtended(QWidget* parent)
    : TCustomChartPanel(parent)
    , fGradient(std::make_unique<TChartGradient>(ChangeNotifier()))
{ }

TCustomChartPanelExtended::~TCustomChartPanelExtended() = default;

void TCustomChartPanelExtended::SetBackImage(const QImage& value)
{
    if (StoreChanged(fBackImage, value))
        RequestRepaint();
}

void TCustomChartPanelExtended::SetBackImageMode(TBackImageMode value)
{
    if (StoreChanged(fBackImageMode, value))
        RequestRepaint();
}

void TCustomChartPanelExtended::FillBackground(const TRect& rect)
{
    TChartCanvas3D* canvas = Canvas();
    if (fGradient->Visible()) {
        const TGradientDirection d = fGradient->Direction();
        const bool reversed = d == gdBottomTop || d == gdRightLeft;
        canvas->GradientFill(rect, reversed ? fGradient->EndColor() : fGradient->StartColor(),
            reversed ? fGradient->StartColor() : fGradient->EndColor(),
            d == gdTopBottom || d == gdBottomTop);
        return;
    }
    if (Printing())
        return;
    canvas->Brush().Style = bsSolid;
    canvas->Brush().Color = Color();
    canvas->Brush().Bitmap = QImage();
    canvas->FillArea(rect);
}

void TCustomChartPanelExtended::DrawPictureInRect(const TRect& rect)
{
    TChartCanvas3D* canvas = Canvas();
    switch (fBackImageMode) {
    case pbmStretch:
        canvas->StretchPicture(rect, fBackImage);
        break;
    case pbmTile:
        canvas->ClipToRect(rect);
        for (int y = rect.Top; y < rect.Bottom; y += fBackImage.height())
            for (int x = rect.Left; x < rect.Right; x += fBackImage.width())
                canvas->DrawPicture(x, y, fBackImage);
        canvas->RemoveClip();
        break;
    case pbmCenter:
        canvas->DrawPicture((rect.Left + rect.Right - fBackImage.width()) / 2,
            (rect.Top + rect.Bottom - fBackImage.height()) / 2, fBackImage);
        break;
    }
}

void TCustomChartPanelExtended::DrawBackImage(const TRect& rect)
{
    if (!fBackImage.isNull())
        DrawPictureInRect(rect);
}

void TCustomChartPanelExtended::PaintPanel(const TRect& rect)
{
    FillBackground(rect);
    DrawBackImage(rect);
    if (!Printing())
        DrawPanelBorder(rect);
}
