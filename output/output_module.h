#pragma once
// The interface of r717_output, the module that holds everything of the
// program that needs Qt SVG or Qt Print Support. The window loads it with
// QLibrary when the user first saves an SVG or prints, so that neither
// library is loaded at start-up. The module draws nothing of its own: the
// window hands it callbacks that draw the chart on the device it is given.
//
// Both sides are built together by the same compiler against the same Qt, so
// Qt and standard library types cross the boundary; the version below guards
// against a module left over from another build.

#include <QSize>
#include <QSizeF>
#include <QString>

#include <functional>

class QIODevice;
class QPaintDevice;
class QPrinter;
class QWidget;

// Draws the chart on the device; false when it could not begin painting.
using DeviceDrawing = std::function<bool(QPaintDevice* device)>;

// Draws one page on the printer; printableArea is the page's printable area
// in the printer's pixels, whose corner is the painter's origin. Reports its
// own failures: the preview has no way to.
using PageDrawing = std::function<void(QPaintDevice* printer, QSizeF printableArea)>;

struct R717OutputModule {
    // Raised whenever a member below changes its meaning or its signature.
    static constexpr int kVersion = 1;
    int version = kVersion;

    // Writes an SVG drawing of size (its units pixels at 96 per inch) with
    // title to device; returns what draw returned.
    bool (*writeSvg)(
        QIODevice& device, QSize size, const QString& title, const DeviceDrawing& draw);

    // Landscape, and docName as the document's name.
    void (*setUpPrinter)(QPrinter& printer, const QString& docName);

    // The modal print preview on parent, titled windowTitle, of a
    // high-resolution printer set up by setUpPrinter; each time the preview
    // needs the page, and for the print button, draw draws it. Returns when
    // the preview is closed.
    void (*showPrintPreview)(QWidget* parent, const QString& windowTitle, const QString& docName,
        const PageDrawing& draw);
};

// The module's one exported symbol.
#define R717_OUTPUT_MODULE_ENTRY "r717_output_module"
using R717OutputModuleEntry = const R717OutputModule* (*)();
