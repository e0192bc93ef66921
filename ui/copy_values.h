#pragma once
// "Копировать значения": the labels, values and units of the window's two
// groups as a table on the clipboard.
#include "ui/cycle_figures.h"

#include <QList>
#include <QString>

class QMimeData;

// A group of the window as the table shows it: its caption and its fields'
// rows (label, value as the field shows it, unit).
struct ValueGroup {
    QString caption;
    QList<FigureRow> rows;
};

// The proper unit text of a field's hint, which names the unit in brackets
// ("[kJ/(kg K)]" gives "kJ/(kg·K)"); empty for a hint without a known unit.
QString UnitOfHint(const QString& hint);

// The table's rows: for each group with at least one value its caption alone
// as a heading row, then one row per field that has a value. Empty when no
// field has one.
QList<FigureRow> ValueTableRows(const QList<ValueGroup>& groups);

// The rows as tab-separated text and as an HTML table, for the clipboard;
// the caller owns it.
QMimeData* ValueTableMimeData(const QList<ValueGroup>& groups);
