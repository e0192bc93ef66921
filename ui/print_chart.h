#pragma once
#include <QSizeF>
#include <QString>

class QPaintDevice;
class TChart;

// Printing the chart: one landscape page with the chart as large as the
// page's printable area allows, its aspect kept, centred, drawn as a vector
// drawing so that lines and text stay sharp at the printer's resolution. The
// printer and its preview belong to the output module
// (output/output_module.h); the window only draws the page.

// Draws the chart on printer's page, whose printable area is printableArea
// in the printer's pixels; returns an empty text, or the reason the printer
// could not print.
QString PrintChart(TChart& chart, QPaintDevice& printer, QSizeF printableArea);
