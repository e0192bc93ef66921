#include "ui/copy_values.h"

#include "ui/beep.h"
#include "ui/hints.h"
#include "ui/main_window.h"
#include "ui/number_edit.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>

namespace {

// The units as the fields' hints write them, and as the table writes them.
struct UnitText {
    const char16_t* hint;
    const char16_t* text;
};

const UnitText kUnits[] = {
    {u"[Bar]", u"bar"},
    {u"[C]", u"°C"},
    {u"[kJ/kg]", u"kJ/kg"},
    {u"[kJ/(kg K)]", u"kJ/(kg·K)"},
    {u"[m3/kg]", u"m³/kg"},
    {u"[Pa s]", u"Pa·s"},
    {u"[W/m K]", u"W/(m·K)"},
};

// A group's fields in the order they stand, each with the label that shares
// its number.
ValueGroup GroupValues(const QGroupBox& group)
{
    ValueGroup values {group.title(), {}};
    for (const NumberEdit* field :
        group.findChildren<NumberEdit*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QString number = field->objectName().mid(QStringLiteral("Edit").size());
        const auto* label = group.findChild<QLabel*>(QStringLiteral("Label") + number);
        values.rows.append({label != nullptr ? label->text() : QString(), field->text(),
            UnitOfHint(Hint(*field))});
    }
    return values;
}

} // namespace

QString UnitOfHint(const QString& hint)
{
    for (const UnitText& unit : kUnits) {
        if (hint.contains(QString::fromUtf16(unit.hint)))
            return QString::fromUtf16(unit.text);
    }
    return {};
}

QList<FigureRow> ValueTableRows(const QList<ValueGroup>& groups)
{
    QList<FigureRow> table;
    for (const ValueGroup& group : groups) {
        bool headed = false;
        for (const FigureRow& row : group.rows) {
            if (row.value.trimmed().isEmpty())
                continue;
            if (!headed)
                table.append({group.caption, QString(), QString()});
            headed = true;
            table.append(row);
        }
    }
    return table;
}

QMimeData* ValueTableMimeData(const QList<ValueGroup>& groups)
{
    return FigureTableMimeData(ValueTableRows(groups));
}

// With no value in either group nothing is copied: the clipboard keeps what
// it held and the beep says so.
void TForm1::CopyValues1Click()
{
    const QList<ValueGroup> groups {GroupValues(*GroupBox1), GroupValues(*GroupBox2)};
    if (ValueTableRows(groups).isEmpty()) {
        Beep();
        return;
    }
    QGuiApplication::clipboard()->setMimeData(ValueTableMimeData(groups));
}
