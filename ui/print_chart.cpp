#include "ui/print_chart.h"

#include "chart/chart.h"
#include "ui/application.h"
#include "ui/error_box.h"
#include "ui/main_window.h"
#include "ui/output_module_loader.h"

#include <algorithm>

// The painter's origin is the printable area's corner; the chart is laid out
// at its window size and scaled as one drawing, so that text keeps its place
// among the lines.
QString PrintChart(TChart& chart, QPaintDevice& printer, QSizeF page)
{
    const TRect rect = chart.ExportRect();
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

// The preview is the output module's, loaded here the first time; without
// the module nothing is shown but the reason.
void TForm1::Print1Click()
{
    QString error;
    const R717OutputModule* output = OutputModule(error);
    if (output == nullptr) {
        ShowErrorBox(tr("Не удалось напечатать диаграмму: %1").arg(error));
        return;
    }
    output->showPrintPreview(this, tr("Печать диаграммы"), ApplicationTitle(),
        [this](QPaintDevice* printer, QSizeF printableArea) {
            RunHandler([this, printer, printableArea] {
                const QString reason = PrintChart(*Chart1, *printer, printableArea);
                if (!reason.isEmpty())
                    ShowErrorBox(tr("Не удалось напечатать диаграмму: %1").arg(reason));
            });
        });
}
