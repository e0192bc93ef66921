#pragma once
// The functions behind the module's interface, one file each for SVG and
// printing.
#include "output/output_module.h"

bool WriteSvgDrawing(
    QIODevice& device, QSize size, const QString& title, const DeviceDrawing& draw);
void SetUpPrinter(QPrinter& printer, const QString& docName);
void ShowPrintPreview(
    QWidget* parent, const QString& windowTitle, const QString& docName, const PageDrawing& draw);
