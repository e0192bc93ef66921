#pragma once
// The figures of the refrigeration-cycle window: which result each field
// shows, in which unit and to how many digits, and the table the window
// copies to the clipboard.
#include "cycle/cycle_result.h"

#include <QList>
#include <QString>

#include <span>

class QMimeData;

struct CycleFigure {
    const char* name;    // the field's object name
    const char* caption; // source text of the label, translated in the "CycleWindow" context
    const char* unit;    // empty for a number without unit
    int digits;          // significant digits: 4 for temperatures, 5 otherwise
    bool twoStage;       // shown for two-stage cycles only
    double (*value)(const cycle::CycleResult&); // in the unit shown
};

// Every figure in the window's order, the two-stage ones last.
std::span<const CycleFigure> CycleFigures();

// One row of the copied table: the label, the number as the field shows it
// and the unit.
struct FigureRow {
    QString caption;
    QString value;
    QString unit;
};

// Tab-separated text, one line per row ending in a line feed.
QString FigureTableText(const QList<FigureRow>& rows);
// An HTML table of the same rows, its texts escaped.
QString FigureTableHtml(const QList<FigureRow>& rows);
// Both forms for the clipboard (text/plain and text/html); the caller owns it.
QMimeData* FigureTableMimeData(const QList<FigureRow>& rows);
