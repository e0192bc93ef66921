#pragma once
#include <QString>

class QPrinter;
class TChart;

// Printing the chart: one landscape page with the chart as large as the
// page's printable area allows, its aspect kept, centred, drawn as a vector
// drawing so that lines and text stay sharp at the printer's resolution.

// Landscape, and the program's title as the document's name.
void SetUpChartPrinter(QPrinter& printer);

// Draws the chart on printer's page in its current orientation; returns an
// empty text, or the reason the printer could not print.
QString PrintChart(TChart& chart, QPrinter& printer);
