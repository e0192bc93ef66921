// The printing half of the output module.
#include "output/output_functions.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

void SetUpPrinter(QPrinter& printer, const QString& docName)
{
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(docName);
}

// The preview draws the page again whenever the user changes the set-up;
// its print button sends the same drawing to the printer.
void ShowPrintPreview(
    QWidget* parent, const QString& windowTitle, const QString& docName, const PageDrawing& draw)
{
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer, docName);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(windowTitle);
    QObject::connect(
        &preview, &QPrintPreviewDialog::paintRequested, &preview, [&draw](QPrinter* target) {
            draw(target, target->pageRect(QPrinter::DevicePixel).size());
        });
    preview.exec();
}
