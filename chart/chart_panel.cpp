#include "chart/chart_panel.h"

#include "chart/chart_exception.h"
#include "chart/chart_text.h"

#include <QPaintEvent>

#include <algorithm>

TCustomChartPanel::TCustomChartPanel(QWidget* parent)
    : QWidget(parent)
    , fCanvas(std::make_unique<TChartCanvas3D>())
    , fView3DOptions(std::make_unique<TView3DOptions>([this] { RequestRepaint(); }))
{
    // The render paints the whole client area, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(400, 250);
    fCanvas->Attach(this);
    fCanvas->SetOnRepaintRequest([this] { RequestRepaint(); });
    fRepaintEnabled = true;
}

TCustomChartPanel::~TCustomChartPanel()
{
    fCanvas->Attach(nullptr);
}

void TCustomChartPanel::RequestRepaint()
{
    if (!fRepaintEnabled)
        return;
    fCanvas->MarkDirty();
    update();
}

std::function<void()> TCustomChartPanel::ChangeNotifier()
{
    return [this] { RequestRepaint(); };
}

void TCustomChartPanel::SetColor(TColor value)
{
    if (StoreChanged(fColor, value))
        RequestRepaint();
}

void TCustomChartPanel::SetBevelOuter(TPanelBevel value)
{
    if (StoreChanged(fBevelOuter, value))
        RequestRepaint();
}

void TCustomChartPanel::SetBevelInner(TPanelBevel value)
{
    if (StoreChanged(fBevelInner, value))
        RequestRepaint();
}

void TCustomChartPanel::SetBevelWidth(int value)
{
    if (StoreChanged(fBevelWidth, value))
        RequestRepaint();
}

void TCustomChartPanel::SetBorderWidth(int value)
{
    if (StoreChanged(fBorderWidth, value))
        RequestRepaint();
}

void TCustomChartPanel::SetMarginLeft(int value)
{
    if (StoreChanged(fMarginLeft, value))
        RequestRepaint();
}

void TCustomChartPanel::SetMarginTop(int value)
{
    if (StoreChanged(fMarginTop, value))
        RequestRepaint();
}

void TCustomChartPanel::SetMarginRight(int value)
{
    if (StoreChanged(fMarginRight, value))
        RequestRepaint();
}

void TCustomChartPanel::SetMarginBottom(int value)
{
    if (StoreChanged(fMarginBottom, value))
        RequestRepaint();
}

void TCustomChartPanel::SetView3D(bool value)
{
    if (StoreChanged(fView3D, value))
        RequestRepaint();
}

void TCustomChartPanel::SetChart3DPercent(int value)
{
    if (value < 1 || value > 100)
        throw ChartException(Chart3DPercentMessage(1, 100));
    if (StoreChanged(fChart3DPercent, value))
        RequestRepaint();
}

bool TCustomChartPanel::Monochrome() const
{
    return fCanvas->Monochrome();
}

void TCustomChartPanel::SetMonochrome(bool value)
{
    fCanvas->SetMonochrome(value);
}

bool TCustomChartPanel::UseOffscreenBuffer() const
{
    return fCanvas->UseOffscreenBuffer();
}

void TCustomChartPanel::SetUseOffscreenBuffer(bool value)
{
    fCanvas->SetUseOffscreenBuffer(value);
}

void TCustomChartPanel::paintEvent(QPaintEvent*)
{
    if (fPrinting)
        return;
    if (!fCanvas->RepaintFromCache())
        RenderTo(this, {0, 0, width(), height()});
    fCanvas->ReleaseSurface();
}

void TCustomChartPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    RequestRepaint();
}

void TCustomChartPanel::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    RequestRepaint();
}

void TCustomChartPanel::RenderTo(QPaintDevice* surface, const TRect& rect)
{
    ++fRenderCount;
    fPanelRect = fCanvas->BeginFrame(surface, fView3DOptions.get(), fView3D, rect);
    ComputeChartRect();
    UpdateChartRectMetrics();
    RenderContents(fPanelRect);
    fCanvas->PresentFrame(surface, this, rect);
}

// The margins are percentages of the panel's width (left, right) and height
// (top, bottom), rounded with MulDiv; the bevels are not subtracted.
void TCustomChartPanel::ComputeChartRect()
{
    const int w = fPanelRect.Width();
    const int h = fPanelRect.Height();
    fChartRect = {fPanelRect.Left + fBorderWidth + MulDiv(fMarginLeft, w, 100),
        fPanelRect.Top + fBorderWidth + MulDiv(fMarginTop, h, 100),
        fPanelRect.Right - fBorderWidth - MulDiv(fMarginRight, w, 100),
        fPanelRect.Bottom - fBorderWidth - MulDiv(fMarginBottom, h, 100)};
}

void TCustomChartPanel::UpdateChartRectMetrics()
{
    TRect& r = fChartRect;
    r.Left = std::max(r.Left, fPanelRect.Left);
    r.Top = std::max(r.Top, fPanelRect.Top);
    if (r.Right < r.Left)
        r.Right = r.Left + 1;
    else if (r.Right == r.Left)
        r.Right = r.Left + width();
    if (r.Bottom < r.Top)
        r.Bottom = r.Top + 1;
    else if (r.Bottom == r.Top)
        r.Bottom = r.Top + height();
    fChartWidth = r.Width();
    fChartHeight = r.Height();
    fChartXCenter = (r.Left + r.Right) / 2;
    fChartYCenter = (r.Top + r.Bottom) / 2;
}

void TCustomChartPanel::DrawPanelBorder(const TRect& rect)
{
    TCanvasPen& pen = fCanvas->Pen();
    pen.Style = psSolid;
    pen.Width = 1;
    pen.Mode = pmCopy;
    pen.SmallDots = false;
    fCanvas->Brush().Style = bsClear;
    TRect r = rect;
    auto bevel = [&](TPanelBevel kind) {
        if (kind == bvNone)
            return;
        const TColor top = kind == bvLowered ? clBtnShadow : clBtnHighlight;
        const TColor bottom = kind == bvRaised ? clBtnShadow : clBtnHighlight;
        fCanvas->DrawBevelFrame(r, top, bottom, fBevelWidth);
    };
    bevel(fBevelOuter);
    fCanvas->DrawBevelFrame(r, fColor, fColor, fBorderWidth);
    bevel(fBevelInner);
}

void TCustomChartPanel::ApplyFont(const TChartFont& font)
{
    fCanvas->SetFont(font);
}

TTextExtent TCustomChartPanel::MultiLineTextExtent(const QString& text) const
{
    const QStringList lines = TextLines(text);
    TTextExtent extent;
    extent.Lines = static_cast<int>(lines.size());
    for (const QString& line : lines)
        extent.Width = std::max(extent.Width, fCanvas->MeasureTextWidth(line));
    return extent;
}
