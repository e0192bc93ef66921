#include "ui/print_chart.h"

#include "chart/chart.h"
#include "ui/application.h"
#include "ui/error_box.h"
#include "ui/main_window.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

#include <algorithm>

void SetUpChartPrinter(QPrinter& printer)
{
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(ApplicationTitle());
}

// The painter's origin is the printable area's corner; the chart is laid out
// at its window size and scaled as one drawing, so that text keeps its place
// among the lines.
QString PrintChart(TChart& chart, QPrinter& printer)
{
    const TRect rect = chart.ExportRect();
    const QSizeF page = printer.pageRect(QPrinter::DevicePixel).size();
    if (rect.IsEmpty() || page.isEmpty())
        return QCoreApplication::translate("PrintChart", "нет места для диаграммы");
    const double scale = std::min(page.width() / rect.Width(), page.height() / rect.Height());
    QTransform transform;
    transform.translate(
        (page.width() - rect.Width() * scale) / 2, (page.height() - rect.Height() * scale) / 2);
    transform.scale(scale, scale);
    if (!chart.RenderVectorTo(&printer, rect, transform))
        return QCoreApplication::translate("PrintChart", "принтер не начал печать");
    return {};
}

// The preview draws the page again whenever the user changes the set-up;
// its print button sends the same drawing to the printer.
void TForm1::Print1Click()
{
    QPrinter printer(QPrinter::HighResolution);
    SetUpChartPrinter(printer);
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(tr("Печать диаграммы"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) {
        RunHandler([this, target] {
            if (const QString reason = PrintChart(*Chart1, *target); !reason.isEmpty())
                ShowErrorBox(tr("Не удалось напечатать диаграмму: %1").arg(reason));
        });
    });
    preview.exec();
}
